// A bare Qt Widgets window, started as the editor starts: the application,
// one main window with a menu bar and a line of text, shown (with
// "--japanese" the text is Japanese in the editor's font, so that the
// Japanese fonts every window of the editor needs are loaded too); with
// DORV_QUIT_AFTER_START set it ends once the loop is idle after the show,
// saying "idle" on standard output then, as the editor does. The start-up benchmark compares the editor with it.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QMetaObject>
#include <QTimer>
#include <cstdio>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.menuBar()->addMenu(QStringLiteral("File"));
  auto* text = new QLabel(QStringLiteral("A bare window"), &window);
  if (argc > 1 && QString::fromLocal8Bit(argv[1]) == QStringLiteral("--japanese")) {
    text->setText(QStringLiteral("ＤＯＲＶ 機体価値 武装データ"));
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPixelSize(13);
    text->setFont(font);
  }
  window.setCentralWidget(text);
  window.resize(687, 500);
  window.show();
  QMetaObject::invokeMethod(
      &window,
      [] {
        if (qEnvironmentVariableIsEmpty("DORV_QUIT_AFTER_START")) return;
        QTimer::singleShot(0, [] {
          std::fputs("idle\n", stdout);
          std::fflush(stdout);
          QApplication::exit(0);
        });
      },
      Qt::QueuedConnection);
  return QApplication::exec();
}
