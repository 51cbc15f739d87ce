// Files of the tests: a scratch folder removed with everything in it, and
// whole files read and written as bytes. Shared by every test suite.
#pragma once

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace testfiles {

// The whole file, or an empty text when it cannot be read.
inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// The sizes a reader's bound is tried with: a file padded to the bound, still
// read; one byte above it and a sparse file of 100 GB, both to be refused
// before anything is read. A reader that takes the file above its bound is
// caught there, before the huge one would take its memory or its time.
struct BoundCase {
  const char* what;
  uint64_t size;
  bool read;
};
inline std::vector<BoundCase> AroundBound(uint64_t bound) {
  return {{"at the bound", bound, true},
          {"one byte above", bound + 1, false},
          {"a sparse file of 100 GB", uint64_t{100} << 30, false}};
}

// A file of `size` bytes: `head`, then `fill` bytes up to `tail` at its end.
// Without a fill byte, or beyond what a test writes (64 MB), the rest is
// zeros that take no room on disk (and there is no tail). False when the
// file cannot be made.
inline bool WriteSized(const std::string& path, const std::string& head, uint64_t size, char fill = '\0',
                       const std::string& tail = std::string()) {
  const bool sparse = fill == '\0' || size > (uint64_t{64} << 20) || size < head.size() + tail.size();
  if (sparse) {
    WriteBytes(path, head);
  } else {
    WriteBytes(path, head + std::string(static_cast<size_t>(size) - head.size() - tail.size(), fill) + tail);
  }
  return truncate(path.c_str(), static_cast<off_t>(size)) == 0;
}

// A fresh folder under the temporary directory (dorv-TAG-XXXXXX), removed
// with everything in it. Path() is empty when none could be made.
class ScopedTempDir {
 public:
  explicit ScopedTempDir(const std::string& tag = "test") {
    std::error_code ec;
    std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec) base = "/tmp";
    const std::string templ = (base / ("dorv-" + tag + "-XXXXXX")).string();
    std::vector<char> buf(templ.begin(), templ.end());
    buf.push_back('\0');
    path_ = mkdtemp(buf.data()) != nullptr ? buf.data() : "";
  }
  ~ScopedTempDir() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  ScopedTempDir(const ScopedTempDir&) = delete;
  ScopedTempDir& operator=(const ScopedTempDir&) = delete;

  const std::string& Path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }
  // Writes a file of the folder; its path.
  std::string Write(const std::string& name, const std::string& bytes) const {
    const std::string path = File(name);
    WriteBytes(path, bytes);
    return path;
  }

 private:
  std::string path_;
};

// Runs `read` on a thread of its own; whether it ended within the time. A
// reader (or writer) that waits on one of the FIFOs never would: they are
// then opened at both ends and closed again until the waiting one ends (a
// reader sees an empty file), so that the test fails instead of hanging.
inline bool EndsWithoutWaiting(const std::vector<std::string>& fifos, const std::function<void()>& read,
                               std::chrono::seconds limit = std::chrono::seconds(10)) {
  std::promise<void> ended;
  std::future<void> done = ended.get_future();
  std::thread reader([&] {
    read();
    ended.set_value();
  });
  const bool inTime = done.wait_for(limit) == std::future_status::ready;
  while (done.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
    for (const std::string& fifo : fifos) {
      const int fd = open(fifo.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
      if (fd >= 0) close(fd);
    }
  }
  reader.join();
  return inTime;
}
inline bool EndsWithoutWaiting(const std::string& fifo, const std::function<void()>& read) {
  return EndsWithoutWaiting(std::vector<std::string>{fifo}, read);
}

}  // namespace testfiles
