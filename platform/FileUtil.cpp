#include "FileUtil.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include "FileFailure.h"

namespace {
int64_t g_writeBudget = -1;  // bytes until an injected failure; < 0: none

// For an open that reads nothing beyond a limit of its own (the head of a
// data file) or nothing at all (a stamp, a look whether a file is there):
// the file's size does not matter.
constexpr uint64_t kAnySize = UINT64_MAX;

mode_t CurrentUmask() {
  mode_t m = umask(0);
  umask(m);
  return m;
}

// Notes why an open, a read or a save failed (FileFailure.h) and leaves
// errno as the failure set it; -1.
int Refuse(FileFault fault, int error, uint64_t size = 0, uint64_t bound = 0) {
  NoteFileFailure(fault, error, size, bound);
  errno = error;
  return -1;
}

// Refuse for a step that answers true or false: false.
bool Fails(FileFault fault, int error, uint64_t size = 0, uint64_t bound = 0) {
  Refuse(fault, error, size, bound);
  return false;
}

// The file a path names through its symbolic links: the path itself when it
// is no link, the file a link points to even when that file does not exist
// yet (relative links taken from the link's folder); empty for a chain of
// links that does not end, with `error` saying why.
std::string FollowLinks(std::string path, int& error) {
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st;
    if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    std::vector<char> buf(PATH_MAX);
    const ssize_t n = readlink(path.c_str(), buf.data(), buf.size());
    if (n <= 0 || static_cast<size_t>(n) >= buf.size()) {
      error = n < 0 ? errno : ENAMETOOLONG;
      return std::string();
    }
    std::string link(buf.data(), static_cast<size_t>(n));
    if (link[0] != '/') {
      const size_t slash = path.rfind('/');
      link = (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + link;
    }
    path = link;
  }
  error = ELOOP;
  return std::string();
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
}

// Makes a rename in the folder of `path` durable, as far as the folder lets
// itself be opened and synced: a folder the process may write but not read
// cannot be, and the rename has happened all the same.
void SyncFolderOf(const std::string& path) {
  const int fd = open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

// A regular file of at most maxBytes opened for reading, or -1. Anything
// else is not even opened (opening a device can act on it); O_NONBLOCK keeps
// the open from waiting when the name is swapped for a FIFO in between, and
// the kind and size are checked again on what was opened. The descriptor
// stays non-blocking: reads of a regular file never wait whatever the flag,
// and a call to clear it would cost a reader of a small file more than its
// read (a stream gets a blocking one, see StreamOf). `missing` (when given)
// tells whether nothing could be found under the path at all; `opened` (when
// given) receives the status of the file opened. Why it failed is noted
// (FileFailure.h).
int OpenRegularFd(const char* path, uint64_t maxBytes, bool* missing = nullptr, struct stat* opened = nullptr) {
  ClearFileFailure();
  struct stat named;
  if (missing != nullptr) *missing = false;
  if (path == nullptr || stat(path, &named) != 0) {
    if (missing != nullptr) *missing = path != nullptr;
    return Refuse(FileFault::OpenError, path == nullptr ? ENOENT : errno);
  }
  if (!S_ISREG(named.st_mode)) return Refuse(FileFault::NotRegular, S_ISDIR(named.st_mode) ? EISDIR : EINVAL);
  const int fd = open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return Refuse(FileFault::OpenError, errno);
  struct stat st;
  FileFailure refusal;
  if (fstat(fd, &st) != 0) {
    refusal = {FileFault::OpenError, errno};
  } else if (!S_ISREG(st.st_mode)) {
    refusal = {FileFault::NotRegular, S_ISDIR(st.st_mode) ? EISDIR : EINVAL};
  } else if (static_cast<uint64_t>(st.st_size) > maxBytes) {
    refusal = {FileFault::TooLarge, EFBIG, static_cast<uint64_t>(st.st_size), maxBytes};
  }
  if (refusal.fault != FileFault::None) {
    close(fd);
    return Refuse(refusal.fault, refusal.error, refusal.size, refusal.bound);
  }
  if (opened != nullptr) *opened = st;
  return fd;
}

// Clears the O_NONBLOCK that OpenRegularFd leaves: true when the descriptor
// now blocks.
bool MakeBlocking(int fd) {
  const int flags = fcntl(fd, F_GETFL);
  return flags >= 0 && fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0;
}

// read() on a descriptor of OpenRegularFd: a file system that would have a
// read wait is read again in blocking mode, as if the flag had never been
// set.
ssize_t ReadRegular(int fd, void* buffer, size_t count) {
  for (;;) {
    const ssize_t n = read(fd, buffer, count);
    if (n >= 0 || errno == EINTR) return n;
    if ((errno != EAGAIN && errno != EWOULDBLOCK) || !MakeBlocking(fd)) return -1;
  }
}

// Reads an open file to its end and closes it: false, bytes emptied, when a
// read fails or the file holds more than maxBytes. One read takes the size
// the file states; a small one after it finds the end, or what a file that
// has grown since (or one of /proc, which states 0) holds beyond it.
bool ReadToEnd(int fd, const struct stat& st, uint64_t maxBytes, std::string& bytes) {
  bytes.resize(static_cast<size_t>(st.st_size));
  size_t got = 0;
  bool ok = true;
  for (;;) {
    ssize_t n;
    if (got < bytes.size()) {
      n = ReadRegular(fd, &bytes[got], bytes.size() - got);
    } else {
      char more[4096];
      n = ReadRegular(fd, more, sizeof more);
      if (n > 0 && got + static_cast<uint64_t>(n) > maxBytes) {
        // More than the file stated: it grew past the bound while read.
        NoteFileFailure(FileFault::TooLarge, EFBIG, 0, maxBytes);
        ok = false;
        break;
      }
      if (n > 0) bytes.append(more, static_cast<size_t>(n));
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      NoteFileFailure(FileFault::ReadError, errno);
      ok = false;
    }
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  close(fd);
  bytes.resize(ok ? got : 0);
  return ok;
}

FileStamp StampOf(const struct stat& st) {
  FileStamp stamp;
  stamp.device = static_cast<uint64_t>(st.st_dev);
  stamp.inode = static_cast<uint64_t>(st.st_ino);
  stamp.size = static_cast<uint64_t>(st.st_size);
  stamp.modified = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  stamp.changed = static_cast<int64_t>(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
  return stamp;
}

// Whether a save may replace the file: not when its owner has made it
// read-only, nor when this process may not write it (noted as such).
bool MayReplace(const std::string& path, const struct stat& st) {
  if ((st.st_mode & S_IWUSR) == 0) return Fails(FileFault::ReadOnly, EACCES);
  if (faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) return Fails(FileFault::WriteError, errno);
  return true;
}

// Only a privileged process may give a file to another user, and only to a
// group it belongs to: what it may not give, the new file keeps as the
// process's own, as any file it creates.
void KeepOwner(int fd, const struct stat& old) {
  if (fchown(fd, old.st_uid, old.st_gid) == 0) return;
  static_cast<void>(fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0);
}

// A new file without a name in the folder of target, when the file system
// makes one and it can be named later through /proc; -1 otherwise.
// A file in the folder of path whose name matches path's ignoring ASCII
// case; empty when there is none.
std::string MatchIgnoringCase(const std::string& p) {
  const size_t slash = p.rfind('/');
  const std::string dir = slash == std::string::npos ? "." : (slash == 0 ? "/" : p.substr(0, slash));
  const std::string name = slash == std::string::npos ? p : p.substr(slash + 1);
  if (name.empty()) return std::string();
  DIR* d = opendir(dir.c_str());
  if (d == nullptr) return std::string();
  std::string found;
  while (dirent* e = readdir(d)) {
    if (strcasecmp(e->d_name, name.c_str()) == 0) {
      found = (slash == std::string::npos ? std::string() : p.substr(0, slash + 1)) + e->d_name;
      break;
    }
  }
  closedir(d);
  return found;
}

// OpenRegularFd on the data file that ResolveDataPath names.
int OpenDataFd(const char* path, uint64_t maxBytes, struct stat* opened = nullptr) {
  bool missing = false;
  const int fd = OpenRegularFd(path, maxBytes, &missing, opened);
  if (!missing) return fd;
  const int notFound = errno;
  const std::string match = MatchIgnoringCase(path);
  if (match.empty()) return Refuse(FileFault::OpenError, notFound);
  return OpenRegularFd(match.c_str(), maxBytes, nullptr, opened);
}

// A stream reading the open file, or null (the file closed) when none can be
// had. The stream's descriptor blocks, as any stream's.
FILE* StreamOf(int fd) {
  if (fd < 0) return nullptr;
  FILE* file = MakeBlocking(fd) ? fdopen(fd, "rb") : nullptr;
  if (file == nullptr) {
    const int error = errno;
    close(fd);
    Refuse(FileFault::OpenError, error);
  }
  return file;
}

int OpenUnnamed(const std::string& target) {
  const int fd = open(FolderOf(target).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  if (fd < 0) return -1;
  if (access(("/proc/self/fd/" + std::to_string(fd)).c_str(), F_OK) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}
}  // namespace

extern "C" void DorvInjectWriteFailure(int64_t bytes) { g_writeBudget = bytes; }

bool FileExists(const char* path) { return RegularFileWithin(path, kAnySize); }

bool DataFileExists(const char* path) {
  return path != nullptr && *path != '\0' && FileExists(ResolveDataPath(path).c_str());
}

std::string ResolveDataPath(const char* path) {
  std::string p = path ? path : "";
  struct stat st;
  if (p.empty() || stat(p.c_str(), &st) == 0) return p;
  const std::string found = MatchIgnoringCase(p);
  return found.empty() ? p : found;
}

FILE* OpenRegularFile(const char* path, uint64_t maxBytes) { return StreamOf(OpenRegularFd(path, maxBytes)); }

bool RegularFileWithin(const char* path, uint64_t maxBytes) {
  struct stat st;
  if (path == nullptr || stat(path, &st) != 0) return Fails(FileFault::OpenError, path ? errno : ENOENT);
  if (!S_ISREG(st.st_mode)) return Fails(FileFault::NotRegular, S_ISDIR(st.st_mode) ? EISDIR : EINVAL);
  if (static_cast<uint64_t>(st.st_size) > maxBytes)
    return Fails(FileFault::TooLarge, EFBIG, static_cast<uint64_t>(st.st_size), maxBytes);
  return true;
}

bool ReadWholeFile(const char* path, uint64_t maxBytes, std::string& bytes) {
  bytes.clear();
  struct stat st;
  const int fd = OpenRegularFd(path, maxBytes, nullptr, &st);
  return fd >= 0 && ReadToEnd(fd, st, maxBytes, bytes);
}

bool FileStamp::operator==(const FileStamp& other) const {
  return device == other.device && inode == other.inode && size == other.size && modified == other.modified &&
         changed == other.changed;
}

DataFileRead ReadDataFile(const char* path, uint64_t maxBytes, std::string& bytes, FileStamp& stamp) {
  bytes.clear();
  stamp = FileStamp();
  struct stat st;
  const int fd = path != nullptr ? OpenDataFd(path, maxBytes, &st) : -1;
  if (fd < 0) return DataFileRead::NotOpened;
  stamp = StampOf(st);
  return ReadToEnd(fd, st, maxBytes, bytes) ? DataFileRead::Read : DataFileRead::ReadFailed;
}

bool DataFileStamp(const char* path, FileStamp& stamp) {
  struct stat st;
  const int fd = path != nullptr ? OpenDataFd(path, kAnySize, &st) : -1;
  if (fd < 0) return false;
  close(fd);
  stamp = StampOf(st);
  return true;
}

FILE* OpenDataFile(const char* path, uint64_t maxBytes) {
  return path != nullptr ? StreamOf(OpenDataFd(path, maxBytes)) : nullptr;
}

DataFileRead ReadDataFileHead(const char* path, void* buffer, size_t limit, size_t& got) {
  got = 0;
  if (path == nullptr) return DataFileRead::NotOpened;
  const int fd = OpenDataFd(path, kAnySize);
  if (fd < 0) return DataFileRead::NotOpened;
  // Read on to the end of the file, not to the size it states: files of the
  // proc file system say 0.
  auto* bytes = static_cast<char*>(buffer);
  bool failed = false;
  while (got < limit) {
    const ssize_t n = ReadRegular(fd, bytes + got, limit - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      NoteFileFailure(FileFault::ReadError, errno);
      failed = true;
    }
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  close(fd);
  if (failed) got = 0;
  return failed ? DataFileRead::ReadFailed : DataFileRead::Read;
}

// A symbolic link stays a link: the file it names is the one replaced.
AtomicFile::AtomicFile(const char* target) { target_ = FollowLinks(target ? target : "", followError_); }

AtomicFile::~AtomicFile() { Discard(); }

bool AtomicFile::Open() {
  Discard();
  ClearFileFailure();
  if (target_.empty()) return Fails(FileFault::WriteError, followError_ != 0 ? followError_ : ENOENT);
  struct stat st;
  const bool exists = stat(target_.c_str(), &st) == 0;
  if (exists && !S_ISREG(st.st_mode))
    return Fails(FileFault::NotRegular, S_ISDIR(st.st_mode) ? EISDIR : EINVAL);
  if (exists && !MayReplace(target_, st)) return false;
  temp_ = target_ + ".tmp-dorv";
  int fd = OpenUnnamed(target_);
  named_ = fd < 0;
  if (named_) {
    // What a save killed before its rename left under this name goes now.
    unlink(temp_.c_str());
    fd = open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
      Refuse(FileFault::WriteError, errno);
      named_ = false;
      temp_.clear();
      return false;
    }
  }
  // The new file takes the owner and mode of the one it replaces (a new one
  // the mode the umask gives); the owner first, as changing it clears the
  // set-id bits of the mode.
  if (exists) KeepOwner(fd, st);
  const mode_t mode = exists ? (st.st_mode & 07777) : (0666 & ~CurrentUmask());
  file_ = fchmod(fd, mode) == 0 ? fdopen(fd, "wb") : nullptr;
  if (file_ == nullptr) {
    const int error = errno;
    close(fd);
    Discard();
    return Fails(FileFault::WriteError, error);
  }
  good_ = true;
  return true;
}

bool AtomicFile::Write(const void* data, size_t size) {
  if (file_ == nullptr || !good_) return good_ = false;
  if (g_writeBudget >= 0) {
    if (static_cast<int64_t>(size) > g_writeBudget) {
      g_writeBudget = 0;
      Refuse(FileFault::WriteError, ENOSPC);
      return good_ = false;
    }
    g_writeBudget -= static_cast<int64_t>(size);
  }
  if (size > 0 && std::fwrite(data, 1, size, file_) != size) {
    Refuse(FileFault::WriteError, errno);
    good_ = false;
  }
  return good_;
}

bool AtomicFile::Puts(const char* text) { return Write(text, std::char_traits<char>::length(text)); }

bool AtomicFile::Commit() {
  if (file_ == nullptr) return false;
  // A failed write has noted its own reason; otherwise the first step that
  // fails says why (a full disk often shows only at the flush or the sync).
  const bool written = good_;
  int error = 0;
  auto step = [&error](bool done) {
    if (!done && error == 0) error = errno;
    return done;
  };
  bool ok = written;
  ok = step(std::fflush(file_) == 0) && ok;
  ok = step(fsync(fileno(file_)) == 0) && ok;
  if (ok && !named_) {
    // The complete file gets its name only now, just before the rename.
    unlink(temp_.c_str());
    const std::string self = "/proc/self/fd/" + std::to_string(fileno(file_));
    named_ = ok = step(linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temp_.c_str(), AT_SYMLINK_FOLLOW) == 0);
  }
  ok = step(std::fclose(file_) == 0) && ok;
  file_ = nullptr;
  if (ok) ok = step(std::rename(temp_.c_str(), target_.c_str()) == 0);
  if (ok) named_ = false;  // the name is the target's now
  if (!ok && written) NoteFileFailure(FileFault::WriteError, error);
  Discard();
  // Until the folder is synced the rename itself may be lost in a crash.
  if (ok) SyncFolderOf(target_);
  return ok;
}

void AtomicFile::Discard() {
  if (file_ != nullptr) std::fclose(file_);
  file_ = nullptr;
  if (named_) unlink(temp_.c_str());
  named_ = false;
  temp_.clear();
  good_ = false;
}
