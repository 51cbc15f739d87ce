// The three libraries the editor calls, each bound once for the whole process
// into its table of function pointers: vela_ak, vela_wp and the settings
// library. The program binds them before anything else runs; a library or an
// export that is missing ends the start with a message naming it.
#pragma once

#include <string>

#include "DorvConfLibrary.h"
#include "VelaAkLibrary.h"
#include "VelaWpLibrary.h"

VelaAkLibrary& VelaAk();
VelaWpLibrary& VelaWp();
DorvConfLibrary& DorvConf();

// Binds the three deliverables as the program finds them (beside it or in
// ../lib). False, with nothing bound, when one is missing or lacks an export;
// error (code page 932) then names it.
bool BindLibraries(std::string& error);
// The same from given files (tests bind stand-ins this way).
bool BindLibraries(const std::string& akPath, const std::string& wpPath, const std::string& confPath,
                   std::string& error);
void UnbindLibraries();
