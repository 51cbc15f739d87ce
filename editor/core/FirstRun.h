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

// What the start does before the settings are loaded. A settings file that
// is there but can be no settings file (far larger than settings can be, or
// no regular file) is left alone for the whole run (TRegIniFile::
// LeaveFileAlone), and one warning says so: why, that the file is neither
// read nor written and that this run takes the default settings, so that
// the data folder is asked for next; the sample, which could not be stored,
// is not provided, and nothing is said at exit. Otherwise the sample is
// provided (ProvideSampleDatabase) and a failure to do so is told.
void PrepareSettings();

// Runs before the settings are loaded. When the settings name no data folder
// for team 0: copies the bundled sample (files already in the copy are never
// overwritten) and stores the copy as team 0's data folder, and its designs/
// folder as team 0's design folder when that is empty too. Loading the
// settings then hands them to team 0 and, as to every team without folders
// of its own, to the other teams. Nothing when a data folder is stored or no
// sample comes with the program. False, with error (code page 932) telling
// why, when the copy failed or could not be stored; the settings are then
// left as they were.
bool ProvideSampleDatabase(std::string& error);
