#include "HelpViewer.h"

#include <QApplication>
#include <QFile>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextBrowser>
#include <QUrl>
#include <utility>

#include "ControlText.h"
#include "ModulePath.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 520;

// The window the help belongs to: the modal dialog that asked (a window
// outside it could not be used while it shows), else the outermost window of
// the active one. The help closes with it.
QWidget* HelpOwner() {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  QWidget* window = QApplication::activeWindow();
  while (window != nullptr && window->parentWidget() != nullptr) window = window->parentWidget()->window();
  return window;
}

bool HasAnchor(const QTextDocument& page, const QString& name) {
  for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
      if (fragment.fragment().charFormat().anchorNames().contains(name)) return true;
    }
  }
  return false;
}

}  // namespace

std::string HelpViewer::DefaultPage() { return ProgramDir() + "/Doc/help.htm"; }

HelpViewer::HelpViewer(std::string page) : page_(std::move(page)) {}

void HelpViewer::Contents() { Show(QStringLiteral("contents")); }

void HelpViewer::Search() { Show(QStringLiteral("contents")); }

void HelpViewer::HelpOnHelp() { Show(QStringLiteral("helponhelp")); }

void HelpViewer::Topic(int32_t context) { Show(QString::number(context)); }

void HelpViewer::Show(const QString& anchor) {
  QWidget* owner = HelpOwner();
  if (window_.isNull()) {
    window_ = WithName(new QTextBrowser(owner), QStringLiteral("HelpViewer"));
    window_->setWindowFlags(Qt::Window);
    window_->setOpenExternalLinks(true);
    window_->resize(kWidth, kHeight);
  } else if (window_->parentWidget() != owner) {
    window_->setParent(owner, Qt::Window);
  }
  const QUrl page = QUrl::fromLocalFile(QFile::decodeName(page_.c_str()));
  if (window_->source() != page) window_->setSource(page);
  window_->setWindowTitle(window_->documentTitle());
  // A topic the page has no section for opens its contents.
  window_->scrollToAnchor(HasAnchor(*window_->document(), anchor) ? anchor : QStringLiteral("contents"));
  window_->show();
  window_->raise();
  window_->activateWindow();
}
