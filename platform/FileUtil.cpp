#include "FileUtil.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <vector>

namespace {
int64_t g_writeBudget = -1;  // bytes until an injected failure; < 0: none

mode_t CurrentUmask() {
  mode_t m = umask(0);
  umask(m);
  return m;
}

// The file a path names through its symbolic links: the path itself when it
// is no link, the file a link points to even when that file does not exist
// yet (relative links taken from the link's folder); empty for a chain of
// links that does not end.
std::string FollowLinks(std::string path) {
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st;
    if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    std::vector<char> buf(PATH_MAX);
    const ssize_t n = readlink(path.c_str(), buf.data(), buf.size());
    if (n <= 0 || static_cast<size_t>(n) >= buf.size()) return std::string();
    std::string link(buf.data(), static_cast<size_t>(n));
    if (link[0] != '/') {
      const size_t slash = path.rfind('/');
      link = (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + link;
    }
    path = link;
  }
  return std::string();
}

// Makes a rename in the folder of `path` durable.
bool SyncFolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  const std::string dir = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
  const int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  // A file system that cannot sync a folder says EINVAL: nothing to wait for.
  const bool ok = fsync(fd) == 0 || errno == EINVAL;
  close(fd);
  return ok;
}
}  // namespace

extern "C" void DorvInjectWriteFailure(int64_t bytes) { g_writeBudget = bytes; }

bool FileExists(const char* path) {
  struct stat st;
  return path != nullptr && stat(path, &st) == 0 && S_ISREG(st.st_mode);
}

std::string ResolveDataPath(const char* path) {
  std::string p = path ? path : "";
  struct stat st;
  if (p.empty() || stat(p.c_str(), &st) == 0) return p;
  size_t slash = p.rfind('/');
  std::string dir = slash == std::string::npos ? "." : (slash == 0 ? "/" : p.substr(0, slash));
  std::string name = slash == std::string::npos ? p : p.substr(slash + 1);
  if (name.empty()) return p;
  DIR* d = opendir(dir.c_str());
  if (d == nullptr) return p;
  std::string found;
  while (dirent* e = readdir(d)) {
    if (strcasecmp(e->d_name, name.c_str()) == 0) {
      found = (slash == std::string::npos ? std::string() : p.substr(0, slash + 1)) + e->d_name;
      break;
    }
  }
  closedir(d);
  return found.empty() ? p : found;
}

FILE* OpenDataFile(const char* path) {
  if (path == nullptr) return nullptr;
  std::string resolved = ResolveDataPath(path);
  struct stat st;
  // A folder opens with fopen on Linux; it is no data file.
  if (stat(resolved.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return nullptr;
  return std::fopen(resolved.c_str(), "rb");
}

// A symbolic link stays a link: the file it names is the one replaced.
AtomicFile::AtomicFile(const char* target) : target_(FollowLinks(target ? target : "")) {}

AtomicFile::~AtomicFile() { Discard(); }

bool AtomicFile::Open() {
  Discard();
  if (target_.empty()) return false;
  struct stat st;
  if (stat(target_.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return false;
  std::vector<char> name(target_.begin(), target_.end());
  const char suffix[] = ".tmp-XXXXXX";
  name.insert(name.end(), suffix, suffix + sizeof suffix);
  int fd = mkstemp(name.data());
  if (fd < 0) return false;
  temp_ = name.data();
  // The new file takes the mode of the one it replaces (a new one the mode
  // the umask gives), not mkstemp's 0600.
  mode_t mode = stat(target_.c_str(), &st) == 0 ? (st.st_mode & 07777) : (0666 & ~CurrentUmask());
  if (fchmod(fd, mode) != 0) {
    close(fd);
    unlink(temp_.c_str());
    temp_.clear();
    return false;
  }
  file_ = fdopen(fd, "wb");
  if (file_ == nullptr) {
    close(fd);
    unlink(temp_.c_str());
    temp_.clear();
    return false;
  }
  good_ = true;
  return true;
}

bool AtomicFile::Write(const void* data, size_t size) {
  if (file_ == nullptr || !good_) return good_ = false;
  if (g_writeBudget >= 0) {
    if (static_cast<int64_t>(size) > g_writeBudget) {
      g_writeBudget = 0;
      return good_ = false;
    }
    g_writeBudget -= static_cast<int64_t>(size);
  }
  if (size > 0 && std::fwrite(data, 1, size, file_) != size) good_ = false;
  return good_;
}

bool AtomicFile::Puts(const char* text) { return Write(text, std::char_traits<char>::length(text)); }

bool AtomicFile::Commit() {
  if (file_ == nullptr) return false;
  bool ok = good_;
  ok = (std::fflush(file_) == 0) && ok;
  ok = (fsync(fileno(file_)) == 0) && ok;
  ok = (std::fclose(file_) == 0) && ok;
  file_ = nullptr;
  if (ok) ok = std::rename(temp_.c_str(), target_.c_str()) == 0;
  if (!ok) unlink(temp_.c_str());
  temp_.clear();
  good_ = false;
  // Until the folder is synced the rename itself may be lost in a crash.
  return ok && SyncFolderOf(target_);
}

void AtomicFile::Discard() {
  if (file_ != nullptr) std::fclose(file_);
  file_ = nullptr;
  if (!temp_.empty()) unlink(temp_.c_str());
  temp_.clear();
  good_ = false;
}
