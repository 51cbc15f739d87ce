/*
 * Finds the path of a module from its bare name by asking the dynamic loader first and the disk
 * second, with the folder taken from the link /proc/self/exe. Each step runs only when the one
 * before found nothing.
 */
#include "ModulePath.h"

#include <link.h>
#include <unistd.h>

#include <climits>
#include <cstring>

#include "FileUtil.h"

namespace {

struct LoadedSearch {
  const char* name;
  std::string found;
};

// Called by dl_iterate_phdr once per loaded object; a result other than 0 ends the walk, so the
// first match stays in search->found. Objects without a name are passed over.
int MatchLoaded(dl_phdr_info* info, size_t, void* data) {
  auto* search = static_cast<LoadedSearch*>(data);
  const char* path = info->dlpi_name;
  if (path == nullptr || path[0] == '\0') return 0;
  const char* base = std::strrchr(path, '/');
  base = base ? base + 1 : path;
  if (std::strcmp(base, search->name) != 0) return 0;
  search->found = path;
  return 1;
}

}  // namespace

std::string ProgramDir() {
  char buf[PATH_MAX + 1];
  // readlink writes no terminating zero, so the string is built from the returned length.
  ssize_t n = readlink("/proc/self/exe", buf, PATH_MAX);
  if (n <= 0) return std::string();
  std::string exe(buf, static_cast<size_t>(n));
  size_t slash = exe.rfind('/');
  if (slash == std::string::npos) return std::string();
  return slash == 0 ? std::string("/") : exe.substr(0, slash);
}

std::string FindModuleFile(const char* name) {
  if (name == nullptr) return std::string();
  if (name[0] == '\0' || std::strchr(name, '/') != nullptr) return name;

  LoadedSearch search{name, std::string()};
  dl_iterate_phdr(MatchLoaded, &search);
  if (!search.found.empty()) return search.found;

  std::string dir = ProgramDir();
  if (!dir.empty()) {
    for (const char* sub : {"/", "/../lib/"}) {
      std::string candidate = dir + sub + name;
      if (FileExists(candidate.c_str())) return candidate;
    }
  }
  return name;
}
