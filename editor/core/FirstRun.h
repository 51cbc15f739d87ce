// The first run: with no data folder configured for the built-in team, the
// sample database that comes with the program is copied to the user's data
// folder and used from there, so nothing the user saves ever lives inside
// the program's own files (a build regenerates them).
#pragma once

#include <string>

// The sample database beside the program (<program folder>/../sample).
std::string BundledSampleDir();

// The copy in the user's data folder: $XDG_DATA_HOME/dorv/sample, or
// ~/.local/share/dorv/sample when XDG_DATA_HOME is unset or empty.
std::string UserSampleDir();

// When team 0 has no data folder: copies the bundled sample (files already
// in the copy are never overwritten) and makes the copy team 0's data folder,
// and its designs/ folder team 0's design folder when that is empty too
// (gData->WpDir and AkDir follow, as the settings loaded them from team 0).
// Nothing when a data folder is configured or no sample comes with the
// program. False, with error (code page 932) telling why, when the copy
// failed; the settings are then left as they were.
bool ProvideSampleDatabase(std::string& error);
