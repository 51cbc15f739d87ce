// Source files of the sample database, one kind each. Every refusal names
// the file and line it comes from.
#include <cstdio>
#include <set>

#include "Cp932.h"
#include "Database.h"

namespace mksample {

namespace {

// "key rest-of-line": the first word and the trimmed rest.
void KeyAndRest(const std::string& text, std::string& key, std::string& rest) {
  // Trimming first keeps leading blanks from producing an empty key. A line of one word gives that
  // word as the key and an empty rest, which callers must refuse themselves where a value is
  // required.
  std::string t = Trim(text);
  size_t at = t.find_first_of(" \t");
  key = t.substr(0, at);
  rest = at == std::string::npos ? "" : Trim(t.substr(at));
}

// Counts bytes, not characters: a limit of 30 holds fifteen two-byte characters. Exactly max bytes
// still pass.
void CheckWidth(const SourceLine& line, const std::string& text, size_t max, const std::string& what) {
  if (text.size() > max) {
    Fail(line, what + " \"" + Show(text) + "\" takes " + std::to_string(text.size()) + " bytes, at most " +
                   std::to_string(max) + " fit");
  }
}

// ParseInt has already refused anything but a whole number within int32, so only the narrower
// range is left to test.
int32_t ParseInt16(const SourceLine& line, const std::string& s, const std::string& what) {
  int32_t v = ParseInt(line, s, what);
  if (v < -32768 || v > 32767) Fail(line, what + ": " + s + " does not fit 16 bits");
  return v;
}

// Exactly `count` numbers after the key.
std::vector<int32_t> Numbers16(const SourceLine& line, const std::string& rest, size_t count, const std::string& key) {
  std::vector<std::string> words = Words(rest);
  if (words.size() != count) {
    Fail(line, key + " takes " + std::to_string(count) + " number(s), found " + std::to_string(words.size()));
  }
  std::vector<int32_t> values;
  for (const auto& w : words) values.push_back(ParseInt16(line, w, key));
  return values;
}

// "[name]" opens a section; returns the name or "".
std::string SectionName(const SourceLine& line) {
  // An empty result tells the caller that the line is ordinary content. That is why "[]" has to
  // fail here: returned as "", it would pass for a content line. Only a '[' in the very first
  // column counts, since leading blanks are still in the text.
  const std::string& t = line.text;
  if (t.size() < 2 || t[0] != '[') return "";
  if (t.back() != ']') Fail(line, "a section header must end with ']'");
  std::string name = Trim(t.substr(1, t.size() - 2));
  if (name.empty()) Fail(line, "empty section name");
  return name;
}

// The size test comes first so that s[0] is read only when there is a byte to read.
bool IsOneTwoByteChar(const std::string& s) { return s.size() == 2 && cp932::IsLeadByte(s[0]); }

// The game reads the parts document and the trigger lists in pieces of 255
// bytes, the line end included: a longer line would come apart into lines
// of its own.
constexpr size_t kTextLineMax = 254;

}  // namespace

std::string ParseVersion(const std::string& file, const std::vector<SourceLine>& lines) {
  if (lines.size() != 1) {
    // With no lines there is no line number to report, so the message can name the file alone.
    // Neither call returns, which makes lines[0] valid below.
    if (lines.empty()) FailFile(file, "holds no version line");
    Fail(lines[1], "the version source holds one line only");
  }
  CheckWidth(lines[0], lines[0].text, 79, "the version");
  return lines[0].text;
}

// A "weapon" line opens a record and the lines after it fill that record until the next one. A
// field given twice keeps the later value, and one left out keeps its default from Weapon.
std::vector<Weapon> ParseWeapons(const std::vector<SourceLine>& lines) {
  static const char* const kMountKanji[] = {"肩", "腕", "手", "無"};
  std::vector<Weapon> weapons;
  // Runs parallel to weapons: starts[i] is the line that opened weapons[i], so checks made after
  // the loop can still name a line. The pointers lead into the caller's vector and hold only while
  // it lives unchanged.
  std::vector<const SourceLine*> starts;
  std::set<std::string> seen;
  for (const SourceLine& line : lines) {
    std::string key, rest;
    KeyAndRest(line.text, key, rest);
    if (key == "weapon") {
      if (rest.empty()) Fail(line, "weapon without a name");
      CheckWidth(line, rest, 30, "weapon name");
      if (!seen.insert(rest).second) Fail(line, "weapon \"" + Show(rest) + "\" is listed twice");
      weapons.emplace_back();
      weapons.back().name = rest;
      starts.push_back(&line);
      continue;
    }
    if (weapons.empty()) Fail(line, "\"" + Show(key) + "\" before the first \"weapon\" line");
    // Fetched anew for each line, because emplace_back may move the records and leave an older
    // reference dangling.
    Weapon& w = weapons.back();
    if (key == "mount") {
      std::vector<std::string> words = Words(rest);
      if (words.empty() || words.size() > 2) Fail(line, "mount takes a kanji (" + Show("肩 腕 手 無") + ") and, for " + Show("手") + ", the hand use");
      bool known = false;
      for (const char* k : kMountKanji) known = known || words[0] == k;
      if (!known) Fail(line, "mount \"" + Show(words[0]) + "\" is none of " + Show("肩 腕 手 無"));
      w.mount = words[0];
      // A mount line without a second word sets the hand use to 0, even if an earlier mount line
      // of the same weapon had given another value.
      w.handUse = words.size() == 2 ? ParseInt16(line, words[1], "hand use") : 0;
    } else if (key == "attrib") {
      CheckWidth(line, rest, 18, "attribute text");
      w.attrib = rest;
    } else if (key == "comment") {
      CheckWidth(line, rest, 60, "comment");
      w.comment = rest;
    } else if (key == "ammo") {
      std::vector<int32_t> v = Numbers16(line, rest, 3, key);
      w.totalAmmo = v[0];
      w.attackCount = v[1];
      w.autoAmmo = v[2];
    } else if (key == "hit" || key == "power") {
      std::vector<int32_t> v = Numbers16(line, rest, 9, key);
      // Both keys take nine numbers, so one branch serves them and only the destination differs.
      auto& dest = key == "hit" ? w.hit : w.power;
      for (int k = 0; k < 9; ++k) dest[static_cast<size_t>(k)] = v[static_cast<size_t>(k)];
    } else {
      // Pairs each one-number key with the member it sets, so "price 1200" stores 1200 through
      // &Weapon::price. A new field of this sort needs just another row here; a key without a row
      // ends in the unknown-field message.
      const std::pair<const char*, int32_t Weapon::*> scalars[] = {
          {"price", &Weapon::price},           {"weight", &Weapon::weight},
          {"destruct", &Weapon::destruct},     {"attackdown", &Weapon::attackDown},
          {"evasiondown", &Weapon::evasionDown}, {"movedown", &Weapon::moveDown},
          {"computerdown", &Weapon::computerDown}, {"sensordown", &Weapon::sensorDown},
          {"beamcoat", &Weapon::beamCoat},     {"hittaken", &Weapon::hitTaken},
          {"armor", &Weapon::armor},           {"explosion", &Weapon::explosion},
      };
      bool known = false;
      for (const auto& s : scalars) {
        if (key == s.first) {
          w.*(s.second) = Numbers16(line, rest, 1, key)[0];
          known = true;
        }
      }
      if (!known) Fail(line, "unknown weapon field \"" + Show(key) + "\"");
    }
  }
  // Can be tested only now, since the mount line may stand anywhere among a weapon's lines. It is
  // the one field that has to be given.
  for (size_t i = 0; i < weapons.size(); ++i)
    if (weapons[i].mount.empty()) Fail(*starts[i], "weapon \"" + Show(weapons[i].name) + "\" has no mount line");
  // Index 800 is the 801st weapon, the first one too many.
  if (weapons.size() > 800) Fail(*starts[800], "more than 800 weapons");
  return weapons;
}

// The text and number lists of a record grow together, with an empty string or a 0 in the one a
// column does not use. Column c is therefore found at index c in both.
std::vector<CatalogRecord> ParseCatalog(const CatalogFormat& format, const std::vector<SourceLine>& lines) {
  std::vector<CatalogRecord> records;
  std::set<std::string> seen;
  for (const SourceLine& line : lines) {
    std::vector<std::string> cells = Split(line.text, '|');
    // Empty cells count as well: "a||5" is three cells, so a value left blank still needs its
    // separators.
    if (cells.size() != format.columns.size()) {
      Fail(line, std::string(format.kind) + " records have " + std::to_string(format.columns.size()) +
                     " columns separated by '|', found " + std::to_string(cells.size()));
    }
    CatalogRecord r;
    for (size_t c = 0; c < cells.size(); ++c) {
      const CatalogColumn& col = format.columns[c];
      if (col.text) {
        CheckWidth(line, cells[c], static_cast<size_t>(col.width), col.title);
        r.text.push_back(cells[c]);
        r.number.push_back(0);
      } else {
        int32_t v = ParseInt(line, cells[c], col.title);
        // Measures the number as it prints, not as it was typed: "007" takes one column, while -12
        // takes three because of its sign.
        if (std::to_string(v).size() > static_cast<size_t>(col.width)) {
          Fail(line, std::string(col.title) + " " + std::to_string(v) + " does not fit its " +
                         std::to_string(col.width) + " columns");
        }
        r.text.emplace_back();
        r.number.push_back(v);
      }
    }
    if (!seen.insert(r.Name()).second) Fail(line, "\"" + Show(r.Name()) + "\" is listed twice");
    // Tested before the record is added, so 99 records pass and the line of the hundredth is the
    // one reported.
    if (records.size() == 99) Fail(line, "a catalogue holds at most 99 records");
    records.push_back(r);
  }
  return records;
}

// The catalogues in db must be filled first, because each part named here is looked up in them.
// doc and lineOf gain one entry per source line and share their index, which the check at the end
// depends on.
std::vector<std::string> ParsePartsDoc(const Database& db, const std::vector<SourceLine>& lines) {
  const auto& formats = CatalogFormats();
  std::vector<std::string> doc;
  // The part each line describes, if any, and the source line it came from.
  struct PartLine {
    int kind = -1;
    std::string name;
    const SourceLine* source = nullptr;
  };
  std::vector<PartLine> lineOf;
  for (const SourceLine& line : lines) {
    if (line.text.rfind(">", 0) == 0) {
      // A line the document may hold besides descriptions (a heading).
      doc.push_back(Trim(line.text.substr(1)));
      lineOf.push_back({-1, "", &line});
      CheckWidth(line, doc.back(), kTextLineMax, "the document line");
      continue;
    }
    std::string key, rest;
    KeyAndRest(line.text, key, rest);
    // Splits at the first bar only, so a description may contain further ones.
    size_t bar = FindChar(rest, '|');
    if (bar == std::string::npos) Fail(line, "expected \"kind name | description\"");
    std::string name = Trim(rest.substr(0, bar));
    std::string text = Trim(rest.substr(bar + 1));
    std::string out;
    // Entered as belonging to no part, which stays true for attributes; the branch for parts
    // overwrites it once the name has been found.
    lineOf.push_back({-1, "", &line});
    if (key == "attr") {
      if (!IsOneTwoByteChar(name)) Fail(line, "an attribute is one two-byte character, not \"" + Show(name) + "\"");
      out = "○" + name + " " + text;
    } else {
      int k = 0;
      while (k < kCatalogs && key != formats[static_cast<size_t>(k)].kind) ++k;
      if (k == kCatalogs) Fail(line, "unknown kind \"" + Show(key) + "\" (attr, frame, engine, armour, ...)");
      if (db.FindPart(k, name) < 0) {
        Fail(line, "no " + key + " \"" + Show(name) + "\" in " + formats[static_cast<size_t>(k)].source);
      }
      out = name;
      // Pads the name with blanks to the width of its column so the description starts at a fixed
      // place. With a NameWidth of 20, a name of 12 bytes gets 8 blanks.
      out.resize(static_cast<size_t>(formats[static_cast<size_t>(k)].NameWidth()), ' ');
      out += text;
      lineOf.back() = {k, name, &line};
    }
    CheckWidth(line, out, kTextLineMax, "the document line");
    doc.push_back(out);
  }
  // The game gives a part the first line that begins with its name as the
  // catalogue holds it in memory (an engine's with its blanks): a line must
  // not fall to another part whose name its own part's name begins with.
  for (int k = 0; k < kCatalogs; ++k) {
    const CatalogFormat& format = formats[static_cast<size_t>(k)];
    for (const CatalogRecord& r : db.catalogs[static_cast<size_t>(k)]) {
      std::string key = r.Name();
      if (std::string(format.kind) == "engine") key.resize(static_cast<size_t>(format.NameWidth()), ' ');
      // Suppose parts AB and ABC exist and the line for ABC comes first. The search for AB stops
      // at that line, whose recorded name is ABC, and the line is refused. With the line for AB
      // first, both searches end at their own lines.
      size_t first = 0;
      while (first < doc.size() && doc[first].compare(0, key.size(), key) != 0) ++first;
      // A part without any line is accepted. The end test must stay in front, as lineOf has no
      // entry at doc.size(). Kind is compared along with name because two catalogues may hold the
      // same name.
      if (first == doc.size() || (lineOf[first].kind == k && lineOf[first].name == r.Name())) continue;
      Fail(*lineOf[first].source,
           "this line would describe " + std::string(format.kind) + " \"" + Show(r.Name()) + "\" as well: put its own line first");
    }
  }
  return doc;
}

std::vector<TextFile> ParseTriggers(const std::vector<SourceLine>& lines) {
  std::vector<TextFile> files;
  for (const SourceLine& line : lines) {
    std::string section = SectionName(line);
    if (!section.empty()) {
      if (section != "pilot.trg" && section != "comp.trg" && section != "owner.trg")
        Fail(line, "the trigger lists are pilot.trg, comp.trg and owner.trg");
      files.push_back({section, {}});
      continue;
    }
    if (files.empty()) Fail(line, "a trigger line before the first [file] section");
    // A line marked with '>' is kept as free text and skips the two-word rule; only its total
    // length is limited.
    if (line.text.rfind(">", 0) == 0) {
      files.back().lines.push_back(Trim(line.text.substr(1)));
      CheckWidth(line, files.back().lines.back(), kTextLineMax, "the line");
      continue;
    }
    std::vector<std::string> words = Words(line.text);
    if (words.size() != 2) Fail(line, "a trigger entry is two words: the word shown and the word stored");
    CheckWidth(line, words[0], 31, "the word shown");
    CheckWidth(line, words[1], 15, "the word stored");
    // Joined by a single blank, however many blanks or tabs stood between the words in the source.
    files.back().lines.push_back(words[0] + " " + words[1]);
  }
  return files;
}

// Weapons are stored as positions in db.weapons, so that list must be complete beforehand and must
// not be reordered afterwards.
std::vector<Selection> ParseSelections(const Database& db, const std::vector<SourceLine>& lines) {
  std::vector<Selection> selections;
  for (const SourceLine& line : lines) {
    std::string section = SectionName(line);
    if (!section.empty()) {
      selections.push_back({section, "", "", {}});
      continue;
    }
    if (selections.empty()) Fail(line, "a selection line before the first [file.wpn] section");
    // Only the first '=' separates, so a title or comment may contain others.
    size_t eq = FindChar(line.text, '=');
    if (eq == std::string::npos) Fail(line, "expected \"key = value\"");
    std::string key = Trim(line.text.substr(0, eq));
    std::string value = Trim(line.text.substr(eq + 1));
    Selection& s = selections.back();
    if (key == "title") {
      CheckWidth(line, value, 79, "title");
      s.title = value;
    } else if (key == "comment") {
      CheckWidth(line, value, 255, "comment");
      s.comment = value;
    } else if (key == "weapon") {
      int i = db.FindWeapon(value);
      if (i < 0) Fail(line, "no weapon \"" + Show(value) + "\" in weapons.txt");
      if (s.indices.size() == 800) Fail(line, "a selection holds at most 800 weapons");
      // Keeps the order of the source lines, and a weapon named twice is entered twice.
      s.indices.push_back(i);
    } else {
      Fail(line, "unknown selection key \"" + Show(key) + "\" (title, comment, weapon)");
    }
  }
  return selections;
}

// The order matters: the parts document looks names up in the catalogues, and the selections look
// them up in the weapons. A SourceError thrown midway leaves db with the fields assigned so far.
void ParseSample(const std::string& folder, Database& db) {
  auto read = [&](const char* name) { return ReadSource(folder + "/" + name); };
  db.version = ParseVersion(folder + "/version.txt", read("version.txt"));
  db.weapons = ParseWeapons(read("weapons.txt"));
  const auto& formats = CatalogFormats();
  for (size_t k = 0; k < formats.size(); ++k) db.catalogs[k] = ParseCatalog(formats[k], read(formats[k].source));
  db.partsDoc = ParsePartsDoc(db, read("partsdoc.txt"));
  db.triggers = ParseTriggers(read("triggers.txt"));
  db.selections = ParseSelections(db, read("selections.txt"));
  db.designs = ParseDesigns(db, read("designs.txt"));
}

}  // namespace mksample
