#include "HelpViewer.h"

#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "ControlText.h"
#include "Libcom.h"
#include "ModulePath.h"

namespace {

constexpr char kRegistryName[] = "DlgHelp";
// Narrower than this the page reads badly; the window then rather covers a
// part of the main window.
constexpr int kLeastWidth = 400;

// The window the help belongs to: the modal dialog that asked (a window
// outside it could not be used while it shows), else the outermost window of
// the active one. The help closes with it.
QWidget* HelpOwner() {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  QWidget* window = QApplication::activeWindow();
  while (window != nullptr && window->parentWidget() != nullptr) window = window->parentWidget()->window();
  return window;
}

// The main window the help should leave visible: the outermost window above
// the help's owner, else the program's main window among its windows.
const QWidget* MainWindowOf(const QWidget* help) {
  const QWidget* top = help->parentWidget();
  while (top != nullptr && top->parentWidget() != nullptr) top = top->parentWidget();
  if (top != nullptr && qobject_cast<const QMainWindow*>(top) != nullptr) return top;
  for (const QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible() && qobject_cast<const QMainWindow*>(window) != nullptr) return window;
  }
  return top != nullptr && top->isVisible() ? top : nullptr;
}

bool HasAnchor(const QTextDocument& page, const QString& name) {
  for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
      if (fragment.fragment().charFormat().anchorNames().contains(name)) return true;
    }
  }
  return false;
}

QUrl PageUrl(const std::string& path) { return QUrl::fromLocalFile(QFile::decodeName(path.c_str())); }

}  // namespace

THelpWindow::THelpWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
  setObjectName(QStringLiteral("HelpViewer"));
  CONTROL(Browser, new QTextBrowser(this));
  Browser->setOpenExternalLinks(true);
  CONTROL(ButtonClose, new QPushButton(QStringLiteral("閉じる"), this));
  ButtonClose->setAutoDefault(false);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ButtonClose);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 6);
  layout->setSpacing(6);
  layout->addWidget(Browser, 1);
  layout->addLayout(buttons);
  resize(kWidth, kHeight);

  connect(ButtonClose, &QPushButton::clicked, this, &QWidget::close);
}

THelpWindow::~THelpWindow() {
  // Its owner went (a dialog closed) while the help was showing.
  if (isVisible()) SavePlace();
}

void THelpWindow::PlaceFirst() {
  if (RestoreWindowPos(kRegistryName, this)) return;
  const QWidget* main = MainWindowOf(this);
  if (main == nullptr) return;  // centred
  QScreen* screen = main->screen() != nullptr ? main->screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  const QRect beside = main->frameGeometry();
  // The window's frame is not known before it shows: the main window's
  // tells what the desktop adds.
  const QSize frame = beside.size() - main->size();
  const int roomRight = area.right() - beside.right();
  const int roomLeft = beside.left() - area.left();
  const int room = std::max(roomRight, roomLeft) - frame.width();
  if (room < width() && room >= kLeastWidth) resize(room, height());
  const int outerWidth = width() + frame.width();
  const int outerHeight = height() + frame.height();
  int x;
  if (roomRight >= outerWidth) {
    x = beside.right() + 1;
  } else if (roomLeft >= outerWidth) {
    x = beside.left() - outerWidth;
  } else {
    // No side holds it: it covers as little of the main window as it can.
    x = roomRight >= roomLeft ? area.right() + 1 - outerWidth : area.left();
  }
  const int y = std::clamp(beside.top(), area.top(), std::max(area.top(), area.bottom() + 1 - outerHeight));
  move(x, y);
}

void THelpWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void THelpWindow::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  if (!event->spontaneous()) SavePlace();
}

void THelpWindow::SavePlace() { SaveWindowPos(kRegistryName, pos().y(), pos().x(), height()); }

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
  } else if (window_->parentWidget() != owner) {
    const QRect place = window_->geometry();
    window_->setParent(owner, Qt::Window);
    window_->setGeometry(place);
  }
  QTextBrowser* browser = window_->Browser;
  if (browser->source() != page) browser->setSource(page);
  window_->setWindowTitle(browser->documentTitle());
  // A topic the page has no section for opens its contents; another page
  // opens at its start.
  if (anchor.isEmpty()) {
    browser->verticalScrollBar()->setValue(0);
  } else {
    browser->scrollToAnchor(HasAnchor(*browser->document(), anchor) ? anchor : QStringLiteral("contents"));
  }
  window_->show();
  window_->raise();
  window_->activateWindow();
}
