// One of the system's libraries bound by name, as the program binds them:
// dlopen with local binding (both libraries export the parts-data loader's
// names, and each must keep calling its own), then dlsym of every import.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "PlatformApi.h"

class PLATFORM_API DynamicLibrary {
 public:
  DynamicLibrary() = default;
  ~DynamicLibrary();
  DynamicLibrary(const DynamicLibrary&) = delete;
  DynamicLibrary& operator=(const DynamicLibrary&) = delete;

  // Opens the library and looks up every name. On success symbols holds the
  // addresses in the order of names. On failure nothing stays open and error
  // (code page 932, for a message box) names the library and the missing
  // export or the loader's reason.
  bool Bind(const std::string& path, const std::vector<const char*>& names, std::vector<void*>& symbols,
            std::string& error);

  // Binds the library only when the process has loaded it already (matched
  // as the loader matches names: the path it was opened by or its soname), so
  // that a library shares the one instance, with its module state, that its
  // host loaded. False, with nothing open, when it is not loaded.
  bool BindLoaded(const std::string& name, const std::vector<const char*>& names, std::vector<void*>& symbols,
                  std::string& error);

  void Close();
  bool IsOpen() const { return handle_ != nullptr; }

 private:
  bool Resolve(void* handle, const std::string& path, const std::vector<const char*>& names,
               std::vector<void*>& symbols, std::string& error);

  void* handle_ = nullptr;
};
