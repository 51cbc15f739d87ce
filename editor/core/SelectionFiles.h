// Weapon selection files (.wpn) as the editor handles them: the listing of
// the file window, the five quick-load registrations of the current team,
// and the lists the weapon shop makes from a file (open, OR, AND) or keeps in
// one (save).
//
// Files are read and written through vela_wp, which refuses a file that is
// not exactly one image long or whose count or indices name no loaded
// weapon, and replaces a file only once it is written whole. File names are
// the file system's bytes; titles and comments are code page 932.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "WpRecords.h"

// The files the shop's commands list.
constexpr char kSelectionFileMask[] = "*.wpn";

// The data folder of the current team with a trailing "/", where selection
// files are listed, read and registered.
std::string SelectionFileDir();

// The part of a path after its last "/".
std::string FileNamePart(const std::string& path);

// Whether a name names a file in a folder, and no other: it holds no "/" and
// is neither "." nor "..". The registered selection files are names in the
// team's data folder; a name from the settings that leads out of it is
// refused. An empty name (no file) passes.
bool IsBareFileName(const std::string& name);

// One file as the file window lists it.
struct TSelectionFileRow {
  std::string Name;       // file name in the folder
  bool Readable = false;  // false: refused by the reader, Title empty, Count 0
  std::string Title;      // code page 932
  int32_t Count = 0;      // CountMinusOne + 1
};

// Whether a file name fits a mask of "*" and "?", ignoring ASCII case as
// Windows does.
bool FitsMask(const std::string& name, const std::string& mask);

// The files (not folders) of dir that fit mask, each read for its title and
// count, in file-name order (ASCII case folded, then bytes): a directory
// gives no stable order of its own. A folder that cannot be read lists none.
std::vector<TSelectionFileRow> ListSelectionFiles(const std::string& dir, const std::string& mask);

// The image of the file at path; false, image untouched, when the file is
// refused or cannot be read.
bool ReadSelectionFile(const std::string& path, TWpSelectFile& image);
// False when the file cannot be written (the previous file is kept).
bool WriteSelectionFile(const std::string& path, const TWpSelectFile& image);

// ---------------------------------------------------------------------------
// The five quick-load places of the current team (TgData::WpFileNames and
// WpFileTitles).

constexpr int32_t kQuickLoadPlaces = 5;

// Whether place 0..4 holds a file name that exists in SelectionFileDir().
bool RegisteredFileExists(int32_t place);
// The same, and a place whose file is missing has both its fields cleared
// (all 257 bytes), which drops the registration.
bool KeepRegisteredFile(int32_t place);

// Registers a file of SelectionFileDir() with its title in place 0..4.
void RegisterSelectionFile(int32_t place, const std::string& name, const std::string& title);

// ---------------------------------------------------------------------------
// The lists the shop makes from a selection file.

enum TSelectionUse : int32_t {
  suOpen = 0,  // a new list of the file's indices
  suOr = 1,    // the current list, then the file's indices it lacks (in file order, duplicates kept)
  suAnd = 2    // the entries of the current list whose weapon the file lists exactly once
};

// A new current list (one ring step) of the current list and the image's
// indices as `use` says. An OR list stops at 800 entries. Returns the new
// list's length.
int32_t MakeListFromFile(TWpSelectBuffer& buffer, const TWpSelectFile& image, TSelectionUse use);

// The current list into the image: its indices and CountMinusOne; entries
// beyond the count, the title and the comment keep what the image held.
void StoreListInFile(const TWpSelectBuffer& buffer, TWpSelectFile& image);

// The shop's open, OR, AND and quick-load: reads the file at path into
// TgData::WpSelFile, makes the new list in TgData::WpSelBuf and names the
// file in WpSelFileName. A file that is refused changes nothing and is told
// to the user (owner: the window the message belongs to). True when the
// list was made.
bool LoadSelectionIntoList(void* owner, const std::string& path, TSelectionUse use);

// The shop's save: the current list with the image's title and comment
// written as the file at path; then the image holds what was written and
// WpSelFileName names the file. A file that cannot be written changes
// nothing and is told to the user. True when written.
bool SaveListAsSelectionFile(void* owner, const std::string& path);

// Whether TgData::WpSelFile was last loaded from, or saved as, the file at
// path by the two calls above: only then does writing the image there
// change no more than that file's title and comment.
bool ShopImageIsFile(const std::string& path);

// Writes the current list through one of vela_wp's list writers
// (SaveWeaponList, SaveWeaponDetail); a file that could not be written is
// told to the user with the reason. True when written.
bool WriteListFile(void* owner, const std::string& path, int32_t (*write)(const char*, TWpSelectBuffer*));

// The message for a text file or selection file that could not be written,
// with the reason the failed save noted (FileFailure.h).
void WarnNotWritten(void* owner, const std::string& path);
