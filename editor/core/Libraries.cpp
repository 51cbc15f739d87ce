/*
 * Keeps one process-wide object per library and binds the three in a fixed order, so that callers
 * find either all of them bound or none.
 */
#include "Libraries.h"

#include "ModulePath.h"

VelaAkLibrary& VelaAk() {
  static VelaAkLibrary library;
  return library;
}

VelaWpLibrary& VelaWp() {
  static VelaWpLibrary library;
  return library;
}

DorvConfLibrary& DorvConf() {
  static DorvConfLibrary library;
  return library;
}

bool BindLibraries(const std::string& akPath, const std::string& wpPath, const std::string& confPath,
                   std::string& error) {
  // vela_ak first: the settings library finds the copy already loaded.
  if (VelaAk().Load(akPath, error) && VelaWp().Load(wpPath, error) && DorvConf().Load(confPath, error)) {
    return true;
  }
  // The failing library may be the second or third, so those loaded before it are released too.
  UnbindLibraries();
  return false;
}

bool BindLibraries(std::string& error) {
  return BindLibraries(FindModuleFile(VelaAkImports::kFileName), FindModuleFile(VelaWpImports::kFileName),
                       FindModuleFile(DorvConfImports::kFileName), error);
}

void UnbindLibraries() {
  // Releases in the reverse of the binding order.
  DorvConf().Unload();
  VelaWp().Unload();
  VelaAk().Unload();
}
