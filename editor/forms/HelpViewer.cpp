#include "HelpViewer.h"

#include <QApplication>
#include <QFile>
#include <QTextBrowser>
#include <QUrl>
#include <utility>

#include "ModulePath.h"

namespace {

// The window the help belongs to: the modal dialog that asked (a window
// outside it could not be used while it shows), else the outermost window of
// the active one. The help closes with it.
QWidget* HelpOwner() {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  QWidget* window = QApplication::activeWindow();
  while (window != nullptr && window->parentWidget() != nullptr) window = window->parentWidget()->window();
  return window;
}

QUrl PageUrl(const std::string& path) { return QUrl::fromLocalFile(QFile::decodeName(path.c_str())); }

}  // namespace

std::string HelpViewer::DefaultPage() { return ProgramDir() + "/Doc/help.htm"; }

HelpViewer::HelpViewer(std::string page) : page_(std::move(page)) {}

void HelpViewer::Contents() { Show(PageUrl(page_), QStringLiteral("contents")); }

void HelpViewer::Search() { Contents(); }

void HelpViewer::HelpOnHelp() { Show(PageUrl(page_), QStringLiteral("helponhelp")); }

void HelpViewer::Topic(int32_t context) { Show(PageUrl(page_), QString::number(context)); }

void HelpViewer::Page(const std::string& path) { Show(PageUrl(path), QString()); }

void HelpViewer::Show(const QUrl& page, const QString& anchor) {
  QWidget* owner = HelpOwner();
  if (window_.isNull()) {
    window_ = new THelpWindow(owner);
    window_->PlaceFirst();
  } else if (owner != window_.data() && window_->parentWidget() != owner) {
    // (Asked again while the help itself is the active window, it stays with
    // the window it belongs to: it cannot own itself.)
    const QRect place = window_->geometry();
    window_->setParent(owner, Qt::Window);
    window_->setGeometry(place);
  }
  QTextBrowser* browser = window_->Browser;
  if (browser->source() != page) browser->setSource(page);
  window_->setWindowTitle(browser->documentTitle());
  window_->show();
  window_->raise();
  window_->activateWindow();
  // Placed once the window has its size. A topic the page has no section
  // for opens its contents; another page opens at its start.
  if (!window_->ShowSection(anchor)) window_->ShowSection(QStringLiteral("contents"));
}
