// The sample database in memory: every record as the game's files hold it,
// built from the readable source (or generated at full size) and written out
// byte by byte.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Source.h"
#include "WeaponFile.h"

namespace mksample {

// A weapon record of wepon.dat.
using Weapon = WeaponFileRecord;

// The fixed-width layout of one catalogue file, its fields in file order.
struct CatalogColumn {
  const char* title;
  int width;
  bool text;
};
struct CatalogFormat {
  const char* kind;    // word of the source and the parts document: "frame", ...
  const char* source;  // source file name
  const char* file;    // catalogue file name
  std::vector<CatalogColumn> columns;
  int Width() const;
  int NameWidth() const { return columns[0].width; }
};
// The nine formats in catalogue order (frame, engine, armour, computer, disk,
// sensor, propulsion, escape, turbo).
const std::vector<CatalogFormat>& CatalogFormats();
constexpr int kCatalogs = 9;

// One catalogue record: the text columns and the numbers, in file order.
struct CatalogRecord {
  std::vector<std::string> text;   // one per column (empty for numbers)
  std::vector<int32_t> number;     // one per column (0 for texts)
  const std::string& Name() const { return text[0]; }
};

// A weapon selection file (1940 bytes).
struct Selection {
  std::string file, title, comment;
  std::vector<int32_t> indices;  // weapon number - 1
};

// A text file written as it stands (CR LF line ends).
struct TextFile {
  std::string file;
  std::vector<std::string> lines;
};

struct Database {
  std::string version;
  std::vector<Weapon> weapons;
  std::array<std::vector<CatalogRecord>, kCatalogs> catalogs;
  std::vector<std::string> partsDoc;  // lines of partsdoc.dat
  std::vector<TextFile> triggers;     // pilot.trg, comp.trg, owner.trg
  std::vector<Selection> selections;
  std::vector<TextFile> designs;      // AK data files

  // Index of the catalogue record with this name, or -1.
  int FindPart(int catalog, const std::string& name) const;
  // Index of the weapon with this name, or -1.
  int FindWeapon(const std::string& name) const;
};

// Reads every source file of `folder` into `db`.
void ParseSample(const std::string& folder, Database& db);

// Each kind of source on its own (the tests feed them lines).
std::string ParseVersion(const std::string& file, const std::vector<SourceLine>& lines);
std::vector<Weapon> ParseWeapons(const std::vector<SourceLine>& lines);
std::vector<CatalogRecord> ParseCatalog(const CatalogFormat& format, const std::vector<SourceLine>& lines);
std::vector<std::string> ParsePartsDoc(const Database& db, const std::vector<SourceLine>& lines);
std::vector<TextFile> ParseTriggers(const std::vector<SourceLine>& lines);
std::vector<Selection> ParseSelections(const Database& db, const std::vector<SourceLine>& lines);
std::vector<TextFile> ParseDesigns(const Database& db, const std::vector<SourceLine>& lines);

// The full-size database: 800 weapons, 99 records in every catalogue, every
// text at its widest.
Database MakeFullSizeDatabase();

// File images, byte by byte.
std::string CatalogBytes(const CatalogFormat& format, const CatalogRecord& r);
std::string SelectionBytes(const Selection& s);
std::string TextFileBytes(const std::vector<std::string>& lines);

// Writes every file of the database into `folder` (created when missing),
// the designs into its subfolder kDesignFolder.
constexpr const char* kDesignFolder = "designs";
void WriteDatabase(const Database& db, const std::string& folder);

}  // namespace mksample
