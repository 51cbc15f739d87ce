/*
 * Opens a shared library and collects the addresses of a list of exports, all or none. Both ways
 * in first close what was held and empty the caller's symbols, then pass the new handle to
 * Resolve, which either keeps it in handle_ or closes it.
 */
#include "DynamicLibrary.h"

#include <dlfcn.h>

#include "TextCodec.h"

using cp932::PathForMessage;

DynamicLibrary::~DynamicLibrary() { Close(); }

void DynamicLibrary::Close() {
  if (handle_ != nullptr) dlclose(handle_);
  handle_ = nullptr;
}

bool DynamicLibrary::Bind(const std::string& path, const std::vector<const char*>& names,
                          std::vector<void*>& symbols, std::string& error) {
  Close();
  symbols.clear();
  // RTLD_NOW makes references that cannot be resolved fail here, with a message, and not at a
  // later call.
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    const char* why = dlerror();
    // The loader's own text names the file too.
    error = "ライブラリ " + PathForMessage(path.c_str()) + " を読みこめません。\r\n" + PathForMessage(why);
    return false;
  }
  return Resolve(handle, path, names, symbols, error);
}

bool DynamicLibrary::BindLoaded(const std::string& name, const std::vector<const char*>& names,
                                std::vector<void*>& symbols, std::string& error) {
  Close();
  symbols.clear();
  // RTLD_NOLOAD loads nothing, but a handle it returns still counts as a reference, so the dlclose
  // in Close gives back only this one.
  void* handle = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
  if (handle == nullptr) {
    dlerror();
    error = "ライブラリ " + PathForMessage(name.c_str()) + " は読みこまれていません。";
    return false;
  }
  return Resolve(handle, name, names, symbols, error);
}

bool DynamicLibrary::Resolve(void* handle, const std::string& path, const std::vector<const char*>& names,
                             std::vector<void*>& symbols, std::string& error) {
  // Gathered apart, so a name missing halfway leaves symbols empty and handle_ null.
  std::vector<void*> found;
  for (const char* name : names) {
    dlerror();
    void* symbol = dlsym(handle, name);
    if (symbol == nullptr) {
      error = "ライブラリ " + PathForMessage(path.c_str()) + " に関数 " + name + " がありません。";
      dlclose(handle);
      return false;
    }
    found.push_back(symbol);
  }
  handle_ = handle;
  symbols = std::move(found);
  return true;
}
