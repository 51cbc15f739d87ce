/*
 * Gives the fixed-width layouts of the catalogue files and finds parts and weapons by name in a
 * loaded database. A layout's position in the table is also its catalogue number, so one index
 * picks both the format and its records in Database::catalogs. Column positions matter too: the
 * design builder reads a record's numbers by them.
 */
#include "Database.h"

namespace mksample {

int CatalogFormat::Width() const {
  int w = 0;
  for (const auto& c : columns) w += c.width;
  return w;
}

// Built on the first call and shared from then on, so the reference stays valid. Inserting or
// moving a row or a column shifts the indices that BuyPart in Designs.cpp uses.
const std::vector<CatalogFormat>& CatalogFormats() {
  static const std::vector<CatalogFormat> formats = {
      {"frame", "frames.txt", "mf.cat",
       {{"name", 14, true}, {"price", 5, false}, {"weight", 3, false}, {"evasion", 3, false}, {"head", 3, false},
        {"arms", 3, false}, {"torso", 3, false}, {"legs", 3, false}, {"level", 2, false}}},
      {"engine", "engines.txt", "engin.cat",
       {{"name", 10, true}, {"power", 4, false}, {"weight", 3, false}, {"price", 4, false}}},
      {"armour", "armours.txt", "armer.cat", {{"name", 20, true}, {"unit price", 3, false}, {"unit weight", 3, false}}},
      {"computer", "computers.txt", "comp.cat",
       {{"name", 14, true}, {"level", 2, false}, {"weight", 4, false}, {"price", 5, false}}},
      {"disk", "disks.txt", "md.cat",
       {{"name", 18, true}, {"level", 2, false}, {"attack", 2, false}, {"evasion", 2, false}, {"price", 5, false}}},
      {"sensor", "sensors.txt", "sen.cat",
       {{"name", 22, true}, {"attack", 2, false}, {"evasion", 2, false}, {"weight", 3, false}, {"price", 4, false},
        {"type", 2, true}}},
      {"propulsion", "propulsion.txt", "mover.cat",
       {{"name", 24, true}, {"move", 1, false}, {"attack", 3, false}, {"evasion", 3, false}, {"weight", 3, false},
        {"price", 5, false}}},
      {"escape", "escapes.txt", "esc.cat",
       {{"name", 18, true}, {"escape", 2, false}, {"weight", 3, false}, {"price", 5, false}}},
      {"turbo", "turbos.txt", "turbo.cat",
       {{"name", 16, true}, {"amount", 2, false}, {"weight", 2, false}, {"price", 3, false}}},
  };
  return formats;
}

// The match is exact, byte for byte, and the first of several equal names wins. The catalogue
// number is not range-checked.
int Database::FindPart(int catalog, const std::string& name) const {
  const auto& records = catalogs[static_cast<size_t>(catalog)];
  for (size_t i = 0; i < records.size(); ++i)
    if (records[i].Name() == name) return static_cast<int>(i);
  return -1;
}

int Database::FindWeapon(const std::string& name) const {
  for (size_t i = 0; i < weapons.size(); ++i)
    if (weapons[i].name == name) return static_cast<int>(i);
  return -1;
}

}  // namespace mksample
