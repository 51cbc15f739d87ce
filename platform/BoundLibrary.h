// A library of the system bound by name into a table of function pointers.
// Imports supplies the table (see DORV_IMPORT_TABLE): its pointers, kFileName,
// Names() (the export names in table order) and Assign(symbols) (fills the
// pointers in that order); the editor's VelaAkImports and VelaWpImports
// (editor/core) are the two, and the settings stand-in binds them the same way.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "DynamicLibrary.h"
#include "ModulePath.h"

// An import table: for each export of list (an X-macro of export names) a
// pointer typed after the library's own declaration, the library's file name,
// and the Names() and Assign() that BoundLibrary needs.
#define DORV_IMPORT_DECLARE(name) decltype(&::name) name = nullptr;
#define DORV_IMPORT_NAME(name) #name,
#define DORV_IMPORT_ASSIGN(name) name = reinterpret_cast<decltype(name)>(symbols[i++]);
#define DORV_IMPORT_TABLE(Table, fileName, list)                                  \
  struct Table {                                                                  \
    static constexpr char kFileName[] = fileName;                                 \
    list(DORV_IMPORT_DECLARE)                                                     \
    static std::vector<const char*> Names() { return {list(DORV_IMPORT_NAME)}; } \
    void Assign(const std::vector<void*>& symbols) {                              \
      size_t i = 0;                                                               \
      list(DORV_IMPORT_ASSIGN)                                                    \
    }                                                                             \
  }

template <typename Imports>
class BoundLibrary : public Imports {
 public:
  // Binds the library at path; on failure every pointer is null and error
  // (code page 932) tells which library or export is missing.
  bool Load(const std::string& path, std::string& error) {
    Unload();
    std::vector<void*> symbols;
    if (!library_.Bind(path, Imports::Names(), symbols, error)) return false;
    Imports::Assign(symbols);
    return true;
  }

  // Binds the deliverable: the instance the process has loaded already, else
  // the file as the program finds it (see FindModuleFile).
  bool Load(std::string& error) {
    Unload();
    std::vector<void*> symbols;
    std::string notLoaded;
    if (library_.BindLoaded(Imports::kFileName, Imports::Names(), symbols, notLoaded)) {
      Imports::Assign(symbols);
      return true;
    }
    return Load(FindModuleFile(Imports::kFileName), error);
  }

  void Unload() {
    library_.Close();
    static_cast<Imports&>(*this) = Imports();
  }

  bool IsLoaded() const { return library_.IsOpen(); }

 private:
  DynamicLibrary library_;
};
