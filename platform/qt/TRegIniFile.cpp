#include "TRegIniFile.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QSettings>
#include <QStringList>
#include <atomic>
#include <cstdlib>

#include "FileBounds.h"
#include "FileFailure.h"
#include "FileUtil.h"
#include "QtText.h"

namespace {

constexpr mode_t kFileMode = 0600;
constexpr mode_t kFolderMode = 0700;

std::string HomeDir() {
  const char* home = std::getenv("HOME");
  if (home && home[0] != '\0') return home;
  if (passwd* pw = getpwuid(getuid())) return pw->pw_dir ? pw->pw_dir : "";
  return std::string();
}

// Creates the missing folders of the file's path (mode 0700) and the file
// itself (mode 0600), so that QSettings, which keeps the mode of an existing
// file when it rewrites it, never makes the file readable by others. True
// when the path names a regular file within the settings' bound: QSettings
// would wait for ever on a FIFO, read a device without end and take a huge
// file whole, so anything else is a file that can be neither read nor
// written, and is never opened.
bool CreateFile(const std::string& path) {
  for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
    mkdir(path.substr(0, slash).c_str(), kFolderMode);
  }
  struct stat st;
  if (stat(path.c_str(), &st) != 0) {
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kFileMode);
    if (fd >= 0) close(fd);
  }
  return RegularFileWithin(path.c_str(), kSettingsFileMaxBytes);
}

std::atomic<bool> fileLeftAlone{false};

std::string Slashed(std::string s) {
  for (char& c : s) {
    if (c == '\\') c = '/';
  }
  return s;
}

}  // namespace

TRegIniFile::TRegIniFile(const char* keyPath) : keyPath_(keyPath ? keyPath : ""), fileName_(FileName()) {
  if (!FileLeftAlone() && CreateFile(fileName_)) {
    settings_ = std::make_unique<QSettings>(QFile::decodeName(fileName_.c_str()), QSettings::IniFormat);
  }
}

TRegIniFile::~TRegIniFile() { Flush(); }

std::string TRegIniFile::FileName() {
  const char* forced = std::getenv("DORV_REGISTRY");
  if (forced && forced[0] != '\0') return forced;
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  std::string base = (xdg && xdg[0] == '/') ? std::string(xdg) : HomeDir() + "/.config";
  return base + "/dorv/registry.ini";
}

bool TRegIniFile::FileUnusable(std::string* reason) {
  const std::string path = FileName();
  if (RegularFileWithin(path.c_str(), kSettingsFileMaxBytes)) return false;
  const FileFailure failure = LastFileFailure();
  if (failure.fault == FileFault::OpenError) return false;
  if (reason != nullptr) *reason = FileFailureReason(failure);
  return true;
}

void TRegIniFile::LeaveFileAlone(bool alone) { fileLeftAlone = alone; }

bool TRegIniFile::FileLeftAlone() { return fileLeftAlone; }

std::string TRegIniFile::FullName(const char* section, const char* ident) const {
  std::string name = keyPath_;
  if (section && section[0] != '\0') name += std::string("\\") + section;
  return name + "\\" + (ident ? ident : "");
}

bool TRegIniFile::ReadRaw(const char* section, const char* ident, std::string& utf8) const {
  if (!settings_) return false;
  QString key = QString::fromLatin1(Slashed(FullName(section, ident)).c_str());
  if (!settings_->contains(key)) return false;
  QVariant v = settings_->value(key);
  // A hand-edited value with unquoted commas reads back as a list.
  QString s = v.typeId() == QMetaType::QStringList ? v.toStringList().join(QLatin1Char(',')) : v.toString();
  QByteArray bytes = s.toUtf8();
  utf8.assign(bytes.constData(), static_cast<size_t>(bytes.size()));
  return true;
}

void TRegIniFile::WriteRaw(const char* section, const char* ident, const std::string& utf8) {
  pending_ = true;
  if (!settings_) return;
  QString key = QString::fromLatin1(Slashed(FullName(section, ident)).c_str());
  settings_->setValue(key, QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

bool TRegIniFile::ValueExists(const char* section, const char* ident) const {
  std::string ignored;
  return ReadRaw(section, ident, ignored);
}

bool TRegIniFile::TextReadable(const char* section, const char* ident) const {
  std::string utf8;
  std::string text;
  return !ReadRaw(section, ident, utf8) ||
         cp932::FromQString(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())), text);
}

std::string TRegIniFile::ReadString(const char* section, const char* ident, const std::string& def) {
  std::string utf8;
  if (!ReadRaw(section, ident, utf8)) return def;
  std::string text;
  if (!cp932::FromQString(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())), text)) {
    refused_.push_back(FullName(section, ident));
    return def;
  }
  return text;
}

void TRegIniFile::WriteString(const char* section, const char* ident, const std::string& value) {
  if (!cp932::IsValidText(value)) {
    refused_.push_back(FullName(section, ident));
    return;
  }
  QByteArray utf8 = cp932::ToQString(value).toUtf8();
  WriteRaw(section, ident, std::string(utf8.constData(), static_cast<size_t>(utf8.size())));
}

std::string TRegIniFile::ReadPath(const char* section, const char* ident, const std::string& def) {
  std::string utf8;
  if (!ReadRaw(section, ident, utf8)) return def;
  QByteArray bytes = QFile::encodeName(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

void TRegIniFile::WritePath(const char* section, const char* ident, const std::string& path) {
  QByteArray bytes(path.data(), static_cast<qsizetype>(path.size()));
  QString name = QFile::decodeName(bytes);
  if (QFile::encodeName(name) != bytes) {  // bytes the file system's encoding cannot show
    refused_.push_back(FullName(section, ident));
    return;
  }
  QByteArray utf8 = name.toUtf8();
  WriteRaw(section, ident, std::string(utf8.constData(), static_cast<size_t>(utf8.size())));
}

bool TRegIniFile::ParseStrictInteger(const std::string& text, int32_t& value) {
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  if (i == text.size()) return false;
  int64_t v = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    v = v * 10 + (text[i] - '0');
    if (v > 2147483648LL) return false;
  }
  if (negative) v = -v;
  if (v > 2147483647LL) return false;
  value = static_cast<int32_t>(v);
  return true;
}

int32_t TRegIniFile::ReadInteger(const char* section, const char* ident, int32_t def) {
  std::string utf8;
  int32_t value;
  if (!ReadRaw(section, ident, utf8) || !ParseStrictInteger(utf8, value)) return def;
  return value;
}

void TRegIniFile::WriteInteger(const char* section, const char* ident, int32_t value) {
  WriteRaw(section, ident, std::to_string(value));
}

bool TRegIniFile::ReadBool(const char* section, const char* ident, bool def) {
  return ReadInteger(section, ident, def ? 1 : 0) != 0;
}

void TRegIniFile::WriteBool(const char* section, const char* ident, bool value) {
  WriteRaw(section, ident, value ? "1" : "0");
}

bool TRegIniFile::Flush() {
  if (!settings_) {
    // No settings file to write: only a flush with nothing to write is done.
    const bool nothingPending = !pending_;
    pending_ = false;
    return nothingPending;
  }
  struct stat before;
  bool existed = stat(fileName_.c_str(), &before) == 0;
  settings_->sync();
  chmod(fileName_.c_str(), kFileMode);
  bool pending = pending_;
  pending_ = false;
  switch (settings_->status()) {
    case QSettings::NoError:
      return true;
    case QSettings::FormatError: {
      // A line broken by hand was met when the file was read. QSettings keeps
      // only that first error, so the file tells whether the write went
      // through: a written file is a new one (written aside, then renamed).
      if (!pending) return true;
      struct stat after;
      return stat(fileName_.c_str(), &after) == 0 &&
             (!existed || after.st_ino != before.st_ino || after.st_dev != before.st_dev);
    }
    default:
      return false;
  }
}
