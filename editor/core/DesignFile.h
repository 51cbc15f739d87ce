// The design as a file: where it lives (gData->AkDir and AkFileName), the
// window captions that name it, reading a design file with the repairs and
// warnings that follow, the price check before a save, and the entries of the
// re-open lists. The main window's file commands are built on these.
//
// Paths are the file system's bytes; the design's texts are code page 932.
#pragma once

#include <QString>
#include <cstdint>
#include <string>
#include <vector>

// AddBackslash(AkDir) + AkFileName.
std::string CurrentDesignPath();

// The folder part of a path with its trailing "/" (empty when there is
// none) and the name part.
std::string FolderPart(const std::string& path);
std::string NamePart(const std::string& path);

// Makes path the current design file: AkDir its folder, AkFileName its name.
// Whichever command names the file, the folder takes one form: absolute,
// without "." or empty parts, with one trailing "/" (a relative path is
// taken from the working folder; a ".." is resolved on the disk, through
// links, as opening the file resolves it). False, changing nothing, when it
// names no file or a part does not fit its field.
bool SetCurrentDesignPath(const std::string& path);

// The warnings that a design file cannot be read or written (as vela_ak
// words them), for paths the file commands refuse before vela_ak sees them.
void WarnCannotRead(const std::string& path);
void WarnCannotWrite(const std::string& path);

// Whether the path's extension is ".dat", in any case.
bool HasDatExtension(const std::string& path);
// The path with its extension replaced by ".dat" (given one when it has none).
std::string WithDatExtension(const std::string& path);

// "DORV [新規 / <file name>]" (a new design) and "DORV [<pilot> / <file name>
// (<folder>)]" (a design read or saved).
QString NewDesignCaption();
QString DesignCaption();

// Reads a design file into a record of its own and, only when it was read,
// puts it in place of gData->Ak: LoadAkData's result (0 read; 1 the file
// cannot be opened, told by vela_ak with the reason; 2 the file holds no
// design, told here). On any failure not a byte of the design changes. A
// file that ends before its last line is read all the same, and a warning
// says first where it ends, as the messages that follow come from that.
int32_t ReadDesignFile(const std::string& path);

// What follows a design just read: the repairs of CheckAfterLoad, this
// editor's version, the mount places its weapons occupy, the warnings about
// another weapon-data version and about weights that differ from the
// catalogues, and the price check.
void CheckReadDesign();

// The warning about weights that differ from the catalogues, by the flags of
// CheckAkWeight (0 the frame, 1..6 the weapon slots); empty when none is set.
std::string WeightWarning(const int32_t flags[7]);

// vela_ak's price of the design against its stored value: a difference is
// told and the value (and the total money with it) corrected.
void CheckDesignPrice();

// One item of the re-open lists: tag = list × 20 + i (list 0 the registered
// files, 1 the recent ones); a separator follows the registered files.
struct ReopenEntry {
  bool separator = false;
  int32_t tag = 0;
  std::string path;
  QString caption;  // "<pilot> (<path>)", or the path alone without a pilot
};
// The registered files, a separator, the recent files; empty entries and
// files that do not exist are left out.
std::vector<ReopenEntry> ReopenEntries();
// The path of a re-open tag ("" when none) and the team it belongs to (0 for
// an index outside the teams or a team without a name).
std::string ReopenPath(int32_t tag);
int32_t ReopenTeam(int32_t tag);
