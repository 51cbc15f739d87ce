// A library of the system bound by name into a table of function pointers.
// Imports supplies the table: its pointers, kFileName, Names() (the export
// names in table order) and Assign(symbols) (fills the pointers in that
// order); VelaAkImports and VelaWpImports are the two.
#pragma once

#include <string>
#include <vector>

#include "DynamicLibrary.h"
#include "ModulePath.h"

// Helpers for the import lists (X-macros of export names). A pointer takes
// the type of the library's own declaration of the export.
#define DORV_IMPORT_DECLARE(name) decltype(&::name) name = nullptr;
#define DORV_IMPORT_NAME(name) #name,
#define DORV_IMPORT_ASSIGN(name) name = reinterpret_cast<decltype(name)>(symbols[i++]);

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

  // Binds the deliverable as the program finds it (see FindModuleFile).
  bool Load(std::string& error) { return Load(FindModuleFile(Imports::kFileName), error); }

  void Unload() {
    library_.Close();
    static_cast<Imports&>(*this) = Imports();
  }

  bool IsLoaded() const { return library_.IsOpen(); }

 private:
  DynamicLibrary library_;
};
