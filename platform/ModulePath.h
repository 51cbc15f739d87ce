// Where the system's files lie: the running program's folder, and the file of
// a deliverable given by its bare name, found as the loader would find it.
#pragma once

#include <string>

#include "PlatformApi.h"

// The folder of the running program, without a trailing slash; empty when
// the system does not tell.
PLATFORM_API std::string ProgramDir();

// A name with a folder part is returned unchanged. A bare name ("libvela_ak.so",
// "dorv") is looked up, in order, among the shared objects loaded into the
// process, in the program's folder and in the library folder beside it
// (../lib); when none has it the bare name comes back unchanged.
PLATFORM_API std::string FindModuleFile(const char* name);
