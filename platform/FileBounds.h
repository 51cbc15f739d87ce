// The largest file each reader of the system takes, in one place. A file
// above the bound of its kind is refused before a byte of it is read, with
// the outcome a file of that kind that cannot be read has: a file a hand
// edit or a damaged copy has made huge (a sparse file costs nothing on disk)
// must not hold the start or take the machine's memory. Each bound is the
// largest file its format can give, with ample room for hand edits: no file
// the game or a player makes comes near it.
//
// Readers that take only the head of a file need no bound, as no file is too
// large for them: the weapon data (at most 800 records, ReadDataFileHead),
// the nine catalogues (at most 99 records each, ReadDataFileHead) and the
// version block of the program and its libraries (VersionBlock reads the
// section headers and one section, each within its own limit).
#pragma once

#include <cstdint>

// A design file (and its digest for the re-open list) is 66 short lines, a
// few kilobytes even with junk before its header; its texts are gathered
// whole, whatever their length, so the file must not be.
inline constexpr uint64_t kAkFileMaxBytes = uint64_t{1} << 20;

// wver.$$$ is one line of at most 79 bytes that is kept.
inline constexpr uint64_t kWeaponVersionFileMaxBytes = uint64_t{64} << 10;

// partsdoc.dat holds a line for each part of the nine catalogues (99 each)
// and each attribute character (63): under a thousand lines of at most 255
// bytes, some 250 KB. It is read whole and indexed.
inline constexpr uint64_t kPartsDocMaxBytes = uint64_t{4} << 20;

// pilot.trg, comp.trg, owner.trg: at most 256 entries of two short words are
// taken; with comment lines of up to 255 bytes a list stays far below this.
inline constexpr uint64_t kTriggerListMaxBytes = uint64_t{1} << 20;

// A weapon selection file is one image of exactly 1940 bytes; it is read
// only when it is that size.
inline constexpr uint64_t kSelectionFileMaxBytes = 1940;

// The theme file holds a handful of keys (splash picture, time, colours);
// room for comments and a theme shared with other sections.
inline constexpr uint64_t kThemeFileMaxBytes = uint64_t{1} << 20;

// A picture the program shows (the splash picture the theme names, the tool
// bar's pictures): an uncompressed picture the size of a screen is a few
// megabytes.
inline constexpr uint64_t kPictureMaxBytes = uint64_t{32} << 20;

// start.txt, shown once when no database is found: a page of text.
inline constexpr uint64_t kStartTextMaxBytes = uint64_t{1} << 20;

// The help page and the pages of the installation the help window shows (the
// support and credit pages): a help page is a few hundred kilobytes.
inline constexpr uint64_t kHelpPageMaxBytes = uint64_t{4} << 20;

// The settings file: twenty teams, forty listed designs, five selection
// files a team and the windows' places come to some 100 KB at most.
inline constexpr uint64_t kSettingsFileMaxBytes = uint64_t{4} << 20;
