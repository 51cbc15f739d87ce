/*
 * Converts paths between Qt strings and fixed-size byte fields; StorePath relies on PathFits to
 * refuse an overlong path before the field is touched.
 */
#include "ConfText.h"

#include <QByteArray>
#include <QFile>
#include <QWidget>
#include <cstring>
#include <string>

#include "Captions.h"
#include "MessageBox.h"
#include "QtText.h"

QString PathText(const char* field) {
  // The bounded length keeps a field without a terminator from being read past its end.
  return QFile::decodeName(QByteArray(field, static_cast<qsizetype>(strnlen(field, kPathSize))));
}

bool PathFits(QWidget* control, const QString& path) {
  // The limit counts encoded bytes, not characters, and keeps one for the terminator: in UTF-8, 85
  // kana take 255 bytes and fit, 86 take 258 and do not.
  if (QFile::encodeName(path).size() <= kPathSize - 1) return true;
  const std::string text = "パスが長すぎます（256 バイトまで）。別のフォルダかファイルを選んでください。\r\n" +
                           cp932::PathForMessage(path);
  DorvMessageBox(control, text.c_str(), kCaptionWarning, MB_OK | MB_ICONEXCLAMATION);
  if (control != nullptr) control->setFocus();
  return false;
}

bool StorePath(QWidget* control, const QString& path, char* field) {
  if (!PathFits(control, path)) return false;
  const QByteArray bytes = QFile::encodeName(path);
  std::memset(field, 0, kPathSize);
  std::memcpy(field, bytes.constData(), static_cast<size_t>(bytes.size()));
  return true;
}

QString JoinPath(const QString& folder, const QString& name) {
  if (folder.isEmpty() || folder.endsWith(QLatin1Char('/'))) return folder + name;
  return folder + QLatin1Char('/') + name;
}
