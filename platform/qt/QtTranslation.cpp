/*
 * Loads Qt's own Japanese texts and hands them to the application once; the static pointer is set
 * only after success, so later calls return true at once and a failed load can be tried again.
 */
#include "QtTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool InstallJapaneseTranslation() {
  QCoreApplication* app = QCoreApplication::instance();
  if (app == nullptr) return false;
  static QTranslator* translator = nullptr;
  if (translator != nullptr) return true;
  auto* t = new QTranslator(app);
  if (!t->load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"), QStringLiteral("_"),
               QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete t;
    return false;
  }
  app->installTranslator(t);
  translator = t;
  return true;
}
