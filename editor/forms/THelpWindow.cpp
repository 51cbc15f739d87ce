#include "THelpWindow.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCloseEvent>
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
#include <QTextFrame>
#include <QTextLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <string>

#include "ControlText.h"
#include "FileBounds.h"
#include "FileUtil.h"
#include "Libcom.h"

namespace {

constexpr char kRegistryName[] = "DlgHelp";
// Narrower than this the page reads badly; the window then rather covers a
// part of the main window.
constexpr int kLeastWidth = 400;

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

// The browser reads the pages it is given itself, and would wait on a FIFO
// and take a huge file whole: a local file is read as every reader reads one,
// and one it refuses shows as a missing page does (an empty window).
class HelpBrowser : public QTextBrowser {
 public:
  using QTextBrowser::QTextBrowser;

  QVariant loadResource(int type, const QUrl& name) override {
    const QUrl url = name.isRelative() ? source().resolved(name) : name;
    if (!url.isLocalFile()) return QTextBrowser::loadResource(type, name);
    std::string bytes;
    if (!ReadWholeFile(QFile::encodeName(url.toLocalFile()).constData(), kHelpPageMaxBytes, bytes)) return QVariant();
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
  }
};

}  // namespace

THelpWindow::THelpWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
  setObjectName(QStringLiteral("HelpViewer"));
  CONTROL(Browser, new HelpBrowser(this));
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
  // Scrolled by the player, the section is left where the player put it.
  connect(Browser->verticalScrollBar(), &QAbstractSlider::actionTriggered, this, [this] { section_.clear(); });
  Browser->viewport()->installEventFilter(this);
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

bool THelpWindow::ShowSection(QString anchor) {
  section_.clear();
  roomBelow_ = !anchor.isEmpty();
  KeepRoomBelow();
  QScrollBar* bar = Browser->verticalScrollBar();
  if (anchor.isEmpty()) {
    bar->setValue(0);
    return true;
  }
  QTextDocument* page = Browser->document();
  for (QTextBlock block = page->begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (!fragment.charFormat().anchorNames().contains(anchor)) continue;
      // The line's top, not the anchor's: the anchor sits on the line's
      // base, below the top of a heading's larger letters. A section that
      // starts its block keeps the room the page gives it above (a
      // heading's margin), so that nothing of it is cut.
      qreal top = page->documentLayout()->blockBoundingRect(block).top();
      const QTextLine line = block.layout()->lineForTextPosition(fragment.position() - block.position());
      if (line.isValid()) top += line.y();
      if (!line.isValid() || line.lineNumber() == 0) top -= block.blockFormat().topMargin();
      bar->setValue(std::max(0, static_cast<int>(top)));
      section_ = anchor;
      return true;
    }
  }
  return false;
}

void THelpWindow::KeepRoomBelow() {
  QTextFrame* root = Browser->document()->rootFrame();
  QTextFrameFormat format = root->frameFormat();
  const qreal room = roomBelow_ ? Browser->viewport()->height() : 0;
  if (format.bottomMargin() == room) return;
  format.setBottomMargin(room);
  root->setFrameFormat(format);
}

bool THelpWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Browser->viewport() && event->type() == QEvent::Resize) {
    // Once the page is laid out at the view's new size.
    QMetaObject::invokeMethod(
        this,
        [this] {
          if (section_.isEmpty()) {
            KeepRoomBelow();
          } else {
            ShowSection(section_);
          }
        },
        Qt::QueuedConnection);
  }
  return QWidget::eventFilter(watched, event);
}

void THelpWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void THelpWindow::closeEvent(QCloseEvent* event) {
  wasActive_ = isActiveWindow();
  QWidget::closeEvent(event);
}

void THelpWindow::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  if (event->spontaneous()) return;
  SavePlace();
  // Closed by the player, the help gives the keyboard back to the window it
  // belongs to, which gives it to the control that had it: no desktop need
  // do it, and the player goes on where F1 was pressed.
  QWidget* owner = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
  if (wasActive_ && owner != nullptr && owner->isVisible()) owner->activateWindow();
  wasActive_ = false;
}

void THelpWindow::SavePlace() { SaveWindowPos(kRegistryName, pos().y(), pos().x(), height(), width()); }
