// AK data files of the sample: each design is a [file.dat] section of
// "key = value" lines. Parts and weapons are named as the catalogues and the
// weapon data hold them and copied from there (as the editor's purchase
// does); any copied value can be overridden by its own key afterwards. Value,
// weight, occupied mount places and the strikes are computed unless given.
#include <map>
#include <set>

#include "Cp932.h"
#include "Database.h"

namespace mksample {

namespace {

// Catalogue order.
enum { kFrame, kEngine, kArmour, kComputer, kDisk, kSensor, kPropulsion, kEscape, kTurbo };

// A text of size 80 holds at most 79 bytes, the last one being for its 0. A number key must be
// given exactly `size` values, neither fewer nor more.
struct KeyDef {
  bool text;
  int size;  // text: bytes of the field (its 0 included); numbers: how many
};

// The table of keys that Set accepts. The lookup keys ("frame", "weapon1") are not in it, as they
// name a record to copy from instead of a value. A key used by Lines, Price or TotalWeight must be
// here, because the constructor creates the values from this table.
std::map<std::string, KeyDef> DesignKeys() {
  std::map<std::string, KeyDef> k;
  auto text = [&](const char* key, int size) { k[key] = {true, size}; };
  auto nums = [&](const char* key, int count) { k[key] = {false, count}; };
  for (const char* key : {"ak.name", "editor.version", "owner.name", "owner.id", "pilot.name", "pilot.sex",
                          "frame.name", "comp.model", "comp.name", "comp.sub", "disk.name", "engine.name",
                          "armour.name", "sensor.name", "propulsion.name", "escape.name", "turbo.name",
                          "mechanic.name"})
    text(key, 80);
  for (const char* key : {"ak.profile", "pilot.profile", "pilot.career", "comp.profile", "mechanic.profile",
                          "msg.start", "msg.win", "msg.lose", "msg.draw", "msg.escape", "msg.turbo",
                          "line.rightpunch", "line.leftpunch", "line.rightkick", "line.leftkick"})
    text(key, 256);
  for (const char* key : {"weapon.version", "owner.talk", "pilot.talk", "pilot.emblem", "pilot.firstperson",
                          "comp.talk", "comp.mastercall"})
    text(key, 32);
  text("sensor.type", 10);
  for (const char* key :
       {"value", "money.left", "weight", "pilot.age", "pilot.attack", "pilot.defence", "pilot.escape", "pilot.wins",
        "pilot.battles", "pilot.destroyed", "pilot.draws", "pilot.killed", "frame.evasion", "frame.weight",
        "frame.price", "frame.level", "comp.level", "comp.price", "comp.weight", "disk.level", "disk.attack",
        "disk.evasion", "disk.price", "engine.weight", "engine.price", "engine.power", "armour.unitprice",
        "armour.unitweight", "sensor.price", "sensor.weight", "sensor.attack", "sensor.evasion",
        "propulsion.amount", "propulsion.attack", "propulsion.evasion", "propulsion.weight", "propulsion.price",
        "escape.rate", "escape.weight", "escape.price", "turbo.amount", "turbo.weight", "turbo.price",
        "turbo.start", "reaction", "move", "mechanic.mctl", "mechanic.extra"})
    nums(key, 1);
  nums("frame.durability", 6);  // head, left arm, right arm, left leg, right leg, torso
  nums("frame.current", 6);
  nums("armour.plates", 6);     // the same order
  nums("plan", 3);              // defensive movement, attack while moving, attack standing
  nums("target", 6);
  // Slots are numbered from 1 in the keys, so this yields "weapon1.name" to "weapon6.power".
  for (int i = 1; i <= 6; ++i) {
    std::string w = "weapon" + std::to_string(i) + ".";
    k[w + "message"] = {true, 256};
    for (const char* key : {"name", "mount", "attrib"}) k[w + key] = {true, 32};
    for (const char* key : {"attacks", "rounds", "destruct", "attackdown", "evasiondown", "movedown", "armor",
                            "explosion", "hittaken", "beamcoat", "weight", "price", "twohand", "no",
                            "computerdown", "sensordown", "loaded"})
      k[w + key] = {false, 1};
    k[w + "hit"] = {false, 9};
    k[w + "power"] = {false, 9};
  }
  return k;
}

// Same order as the enum above and CatalogFormats(): Build passes the index on to BuyPart as the
// catalogue number.
const char* const kLookups[] = {"frame", "engine", "armour", "computer", "disk", "sensor", "propulsion",
                                "escape", "turbo"};

// One section of the source. Add only collects lines by key; Build then copies the bought parts
// and weapons, applies the explicit keys, computes what is left and formats the result. The
// database is held by reference and must outlive the design.
class Design {
 public:
  // Every known key gets a value of its full length up front, empty text or zeros. Parts that a
  // design leaves out are thus written as "" and 0, and indexing into a number list stays in
  // range.
  Design(const Database& db, const std::string& file) : db_(db), keys_(DesignKeys()), file_(file) {
    for (const auto& [key, def] : keys_) {
      if (def.text) texts_[key] = "";
      else nums_[key] = std::vector<int32_t>(static_cast<size_t>(def.size), 0);
    }
    texts_["weapon.version"] = db.version;
  }

  // Checks the form of the line and refuses a repeated key, lookups included. Whether the key
  // exists and its value fits is found out only in Build.
  void Add(const SourceLine& line) {
    size_t eq = FindChar(line.text, '=');
    if (eq == std::string::npos) Fail(line, "expected \"key = value\"");
    std::string key = Trim(line.text.substr(0, eq));
    if (!entries_.emplace(key, line).second) Fail(line, "\"" + key + "\" is set twice");
  }

  TextFile Build() {
    // Parts and weapons first, so that a key of their own overrides a copied
    // value whatever the order of the lines.
    for (int k = 0; k < kCatalogs; ++k) {
      auto it = entries_.find(kLookups[k]);
      if (it != entries_.end()) BuyPart(k, it->second);
    }
    for (int i = 1; i <= 6; ++i) {
      auto it = entries_.find("weapon" + std::to_string(i));
      if (it != entries_.end()) BuyWeapon(i, it->second);
    }
    bool currentGiven = false;
    // The map walks the keys in alphabetical order, not in the order of the source, so with
    // several bad lines the first by key is the one reported. That order does not affect the
    // values, since each key sets only its own.
    for (const auto& [key, line] : entries_) {
      if (IsLookup(key)) continue;
      Set(key, line);
      given_.insert(key);
      currentGiven = currentGiven || key == "frame.current";
    }
    // Done after the overrides, so a frame.durability given by hand also becomes the current
    // durability when frame.current is absent.
    if (!currentGiven) nums_["frame.current"] = nums_["frame.durability"];
    // Price and weight are summed last, from the overridden values. An explicit key wins even when
    // it is 0, because given_ records that it was present, not what it holds.
    if (!given_.count("value")) nums_["value"][0] = Price();
    if (!given_.count("weight")) nums_["weight"][0] = TotalWeight();
    // Copied texts (the database's version, names from the catalogues) are
    // not checked on the way in; the design's reader holds no more than this.
    for (const auto& [key, def] : keys_) {
      if (def.text && texts_[key].size() >= static_cast<size_t>(def.size)) {
        FailFile(file_, key + " \"" + Show(texts_[key]) + "\" takes more than " + std::to_string(def.size - 1) +
                            " bytes");
      }
    }
    return {file_, Lines()};
  }

 private:
  // Relies on Add having found a '=' in the line. The value may be empty, which is valid for a
  // text but gives no words for a number key.
  static std::string Value(const SourceLine& line) { return Trim(line.text.substr(FindChar(line.text, '=') + 1)); }

  // The length of 7 separates the purchase "weapon3" from a field such as "weapon3.price", which
  // has to go through Set.
  bool IsLookup(const std::string& key) const {
    for (const char* l : kLookups)
      if (key == l) return true;
    return key.size() == 7 && key.rfind("weapon", 0) == 0 && key[6] >= '1' && key[6] <= '6';
  }

  // Replaces whatever a purchase copied. The code after each check counts on Fail not returning:
  // `def` is dereferenced right after the unknown-key test.
  void Set(const std::string& key, const SourceLine& line) {
    auto def = keys_.find(key);
    if (def == keys_.end()) Fail(line, "unknown design key \"" + Show(key) + "\"");
    std::string value = Value(line);
    if (def->second.text) {
      if (value.size() >= static_cast<size_t>(def->second.size))
        Fail(line, key + " takes at most " + std::to_string(def->second.size - 1) + " bytes");
      for (char c : value) {
        // Where char is signed, the bytes of Japanese characters are negative; without `c >= 0`
        // they would be taken for control characters. A double quote is refused because Q writes
        // texts without escaping and a quote would end the field early.
        if (c == '"' || (c >= 0 && c < 0x20)) Fail(line, key + ": a text holds no double quote or control character");
      }
      texts_[key] = value;
    } else {
      std::vector<std::string> words = Words(value);
      if (words.size() != static_cast<size_t>(def->second.size))
        Fail(line, key + " takes " + std::to_string(def->second.size) + " number(s)");
      for (size_t i = 0; i < words.size(); ++i) nums_[key][i] = ParseInt(line, words[i], key);
    }
  }

  void BuyPart(int k, const SourceLine& line) {
    std::string name = Value(line);
    std::string search = name;
    bool variant = false;
    if (k == kFrame) {
      // A frame variant is the catalogue name followed by "／" and a mark; it
      // costs 200 more (as the design check expects).
      long slash = cp932::Find(name.c_str(), "／");
      // Only the part before the slash is looked up, while the full name with its mark goes into
      // the design. For a catalogue price of 1000 the variant is entered at 1200.
      if (slash >= 0) {
        search = name.substr(0, static_cast<size_t>(slash));
        variant = true;
      }
    }
    int at = db_.FindPart(k, search);
    const CatalogFormat& format = CatalogFormats()[static_cast<size_t>(k)];
    if (at < 0) Fail(line, "no " + std::string(kLookups[k]) + " \"" + Show(search) + "\" in " + format.source);
    const CatalogRecord& r = db_.catalogs[static_cast<size_t>(k)][static_cast<size_t>(at)];
    // Column 0 is the name, so the numbers start at 1 and follow the columns listed in
    // CatalogFormats().
    auto n = [&](int column) { return r.number[static_cast<size_t>(column)]; };
    // Replaces the whole list by one value, so it is only right for keys declared with a count of
    // 1.
    auto one = [&](const char* key, int32_t v) { nums_[key] = {v}; };
    switch (k) {
      case kFrame:
        texts_["frame.name"] = name;
        one("frame.price", n(1) + (variant ? 200 : 0));
        one("frame.weight", n(2));
        one("frame.evasion", n(3));
        // The catalogue gives one value for both arms and one for both legs, in the order head,
        // arms, torso, legs. Head 10, arms 20, torso 40 and legs 30 become 10, 20, 20, 30, 30, 40,
        // with the torso moved to the end.
        nums_["frame.durability"] = {n(4), n(5), n(5), n(7), n(7), n(6)};
        one("frame.level", n(8));
        break;
      case kEngine:
        texts_["engine.name"] = name;
        one("engine.power", n(1));
        one("engine.weight", n(2));
        one("engine.price", n(3));
        break;
      case kArmour:
        texts_["armour.name"] = name;
        // These are per plate; Price and TotalWeight multiply them by the armour.plates counts,
        // which the design must give itself.
        one("armour.unitprice", n(1));
        one("armour.unitweight", n(2));
        break;
      case kComputer:
        texts_["comp.model"] = name;
        one("comp.level", n(1));
        one("comp.weight", n(2));
        one("comp.price", n(3));
        break;
      case kDisk:
        texts_["disk.name"] = name;
        one("disk.level", n(1));
        one("disk.attack", n(2));
        one("disk.evasion", n(3));
        one("disk.price", n(4));
        break;
      case kSensor:
        texts_["sensor.name"] = name;
        one("sensor.attack", n(1));
        one("sensor.evasion", n(2));
        one("sensor.weight", n(3));
        one("sensor.price", n(4));
        // The type is the one catalogue column besides the name that is text, so it comes from
        // `text`, not from `number`.
        texts_["sensor.type"] = r.text[5];
        break;
      case kPropulsion:
        texts_["propulsion.name"] = name;
        one("propulsion.amount", n(1));
        one("propulsion.attack", n(2));
        one("propulsion.evasion", n(3));
        one("propulsion.weight", n(4));
        one("propulsion.price", n(5));
        break;
      case kEscape:
        texts_["escape.name"] = name;
        one("escape.rate", n(1));
        one("escape.weight", n(2));
        one("escape.price", n(3));
        break;
      default:
        texts_["turbo.name"] = name;
        one("turbo.amount", n(1));
        one("turbo.weight", n(2));
        one("turbo.price", n(3));
        break;
    }
  }

  // "name | mount text | option marks": the slot as a purchase fills it.
  void BuyWeapon(int slot, const SourceLine& line) {
    std::vector<std::string> cells = Split(Value(line), '|');
    if (cells.size() < 2 || cells.size() > 3) Fail(line, "a weapon is \"name | mount place | option marks\"");
    int at = db_.FindWeapon(cells[0]);
    if (at < 0) Fail(line, "no weapon \"" + Show(cells[0]) + "\" in weapons.txt");
    const Weapon& w = db_.weapons[static_cast<size_t>(at)];
    std::string marks = cells.size() == 3 ? cells[2] : "";
    // Each mark is one two-byte character, so the cell is compared two bytes at a time and the
    // marks must follow each other without spaces. A repeated mark passes but counts once, as
    // `has` only asks whether it occurs.
    for (size_t i = 0; i < marks.size(); i += 2) {
      std::string m = marks.substr(i, 2);
      if (m != "Ａ" && m != "Ｐ" && m != "＋") Fail(line, "the option marks are " + Show("Ａ Ｐ ＋"));
    }
    auto has = [&](const char* m) { return cp932::Find(marks.c_str(), m) >= 0; };
    const std::string& mount = cells[1];
    bool place = false;
    // From here on `place` being false means that the weapon is held in both hands: a mount that
    // is none of the six must contain the character for "both".
    for (const char* p : {"右手", "左手", "右腕", "左腕", "右肩", "左肩"}) place = place || mount == p;
    if (!place && cp932::Find(mount.c_str(), "両") < 0) Fail(line, "unknown mount place \"" + Show(mount) + "\"");

    std::string name = w.name;
    // Without marks the rounds per attack are the record's attackCount. The marks below change
    // these copies, never the database record.
    int32_t rounds = w.attackCount, bonus = 0, weight = w.weight, price = w.price;
    if (has("Ａ")) {
      name += "Ａ";
      rounds = w.autoAmmo;
    }
    // Must come after the first mark has chosen the rounds and before the others change the
    // attacks. The division drops the remainder, so 100 shots at 8 a time are 12 attacks; 0 rounds
    // give 0 attacks instead of a division by zero.
    int32_t attacks = rounds != 0 ? w.totalAmmo / rounds : 0;
    if (has("Ｐ")) {
      name += "Ｐ";
      // Rounding makes the order of the marks matter: 10 attacks become 6 here and 12 with the
      // doubling below, whereas doubling first would give 13.
      attacks = attacks * 2 / 3;
      bonus = 2;
    }
    if (has("＋")) {
      name += "＋";
      attacks *= 2;
      weight *= 2;
      // Half the price is added with the fraction dropped, so 101 becomes 151.
      price += price / 2;
    }
    // Build checks the same limit at the end, but failing here can point to the source line.
    if (name.size() > 31) Fail(line, "the weapon's name with its marks takes more than 31 bytes");
    std::string p = "weapon" + std::to_string(slot) + ".";
    texts_[p + "name"] = name;
    texts_[p + "mount"] = mount;
    texts_[p + "attrib"] = w.attrib;
    auto one = [&](const char* key, int32_t v) { nums_[p + key] = {v}; };
    one("attacks", attacks);
    one("rounds", rounds);
    // The weapon starts fully loaded. A later weaponN.attacks key changes only the attacks, not
    // this value.
    one("loaded", attacks);
    for (size_t k = 0; k < 9; ++k) {
      nums_[p + "hit"][k] = w.hit[k];
      // The power bonus goes only to entries with a hit value above 0. With a bonus of 2, a power
      // of 5 becomes 7 where the weapon can hit and stays 5 where its hit value is 0.
      nums_[p + "power"][k] = w.power[k] + (w.hit[k] > 0 ? bonus : 0);
    }
    one("destruct", w.destruct);
    one("attackdown", w.attackDown);
    one("evasiondown", w.evasionDown);
    one("movedown", w.moveDown);
    one("computerdown", w.computerDown);
    one("sensordown", w.sensorDown);
    one("armor", w.armor);
    one("explosion", w.explosion);
    one("hittaken", w.hitTaken);
    one("beamcoat", w.beamCoat);
    one("weight", weight);
    one("price", price);
    // Weapon numbers start at 1, so an unused slot, left at 0, differs from the first weapon.
    one("no", at + 1);
    // A weapon for one or two hands held in both gets the two-hand value.
    bool handKanji = w.mount == "手";
    one("twohand", !place && handKanji && w.handUse == 1 ? 10 : 0);
  }

  // The key must come from DesignKeys: for any other, the map would insert an empty list and the
  // index would run past its end.
  int32_t N(const std::string& key, size_t i = 0) { return nums_[key][i]; }
  // Takes the slot from 0, unlike BuyWeapon, which takes it from 1: W(0, "price") is
  // "weapon1.price".
  std::string W(int slot, const char* key) { return "weapon" + std::to_string(slot + 1) + "." + key; }

  // Armour costs its unit price for each plate: plates 2 1 1 1 1 3 at 5 each add 45. The weapon
  // prices already include their marks, and money.left plays no part.
  int32_t Price() {
    int32_t sum = N("frame.price") + N("comp.price") + N("disk.price") + N("engine.price") + N("sensor.price") +
                  N("propulsion.price") + N("escape.price") + N("turbo.price");
    for (int i = 0; i < 6; ++i) sum += N("armour.plates", static_cast<size_t>(i)) * N("armour.unitprice") +
                                       N(W(i, "price"));
    return sum;
  }

  // At full ammunition every weapon weighs its record's weight.
  int32_t TotalWeight() {
    // The disk is missing on purpose of its data: its catalogue has no weight column and there is
    // no disk.weight key.
    int32_t sum = N("frame.weight") + N("comp.weight") + N("engine.weight") + N("sensor.weight") +
                  N("propulsion.weight") + N("escape.weight") + N("turbo.weight");
    for (int i = 0; i < 6; ++i) sum += N("armour.plates", static_cast<size_t>(i)) * N("armour.unitweight") +
                                       N(W(i, "weight"));
    return sum;
  }

  static std::string Q(const std::string& text) { return "\"" + text + "\""; }
  static std::string Join(const std::vector<int32_t>& values) {
    std::string s;
    for (size_t i = 0; i < values.size(); ++i) s += (i ? "," : "") + std::to_string(values[i]);
    return s;
  }
  // Joins all values of the keys in the order given; a key with several values contributes each of
  // them, so frame.durability alone adds six numbers.
  std::string Ns(std::initializer_list<const char*> keys) {
    std::vector<int32_t> v;
    for (const char* k : keys)
      for (int32_t x : nums_[k]) v.push_back(x);
    return Join(v);
  }
  std::string T(const std::string& key) { return texts_[key]; }

  // A text followed by "(talk)" when there is a talk word, within its field.
  std::string WithTalk(const char* key, const char* talkKey, size_t field) {
    // Build has checked the name and the talk word only on their own, so the joined text is
    // measured again. For a field of 80, 70 bytes and a talk word of 8 make 80 with the
    // parentheses, one too many.
    std::string t = T(key);
    if (!T(talkKey).empty()) t += "(" + T(talkKey) + ")";
    if (t.size() >= field) FailFile(file_, std::string(key) + " with its talk word takes more than " +
                                               std::to_string(field - 1) + " bytes");
    return t;
  }

  // Writes a number in full-width characters to match the Japanese text around it in the career
  // line; 12 becomes "１２".
  static std::string Wide(int32_t v) {
    static const char* const kDigits[] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
    std::string s;
    for (char c : std::to_string(v)) s += c == '-' ? std::string("−") : kDigits[c - '0'];
    return s;
  }

  int32_t FrameClass() {
    if (N("frame.price") == 0) return 0;
    std::string name = T("frame.name");
    // Bytes 4 and 5 are the third character when the name starts with two-byte characters. A
    // shorter name leaves this empty and so falls into class 3, as does any other letter.
    std::string third = name.size() >= 6 ? name.substr(4, 2) : "";
    return third == "Ｌ" ? 1 : third == "Ｍ" ? 2 : 3;
  }

  // The format is positional: the order of these calls is the order of lines in the file. Every
  // line is written even when its part is absent, so the line count is the same for each design.
  // Build has to fill in the defaults first.
  std::vector<std::string> Lines() {
    std::vector<std::string> l;
    l.push_back(Ns({"value", "money.left"}));
    l.push_back(Q(WithTalk("owner.name", "owner.talk", 80)));
    l.push_back(Q(T("owner.id")));
    l.push_back(Ns({"weight"}));
    l.push_back(Q(T("pilot.name")) + "," + Ns({"pilot.age"}) + "," + Q(T("pilot.sex")) + "," +
                Ns({"pilot.attack", "pilot.defence", "pilot.escape", "pilot.wins", "pilot.battles",
                    "pilot.destroyed"}));
    l.push_back(Q(WithTalk("pilot.profile", "pilot.talk", 256)));
    std::string career = T("pilot.emblem").empty() ? "" : "《" + T("pilot.emblem") + "》";
    // Draws and kills have no numeric field of their own here; they are always appended to the
    // career text, zeros included. That lengthens it beyond what Build checked, hence the limit
    // below.
    career += T("pilot.career") + "［" + Wide(N("pilot.draws")) + "］〔" + Wide(N("pilot.killed")) + "〕";
    if (career.size() > 255) FailFile(file_, "the career line takes more than 255 bytes");
    l.push_back(Q(career));
    l.push_back(Q(T("msg.start").empty() ? "……" : T("msg.start")));
    l.push_back(Q(T("frame.name")) + "," + Ns({"frame.evasion", "frame.weight", "frame.price", "frame.durability"}));
    l.push_back(Ns({"frame.current"}));
    std::string compName = T("comp.name") + (T("comp.sub").empty() ? "" : "／" + T("comp.sub"));
    // Both names may be 79 bytes long on their own, yet they share one field with the slash
    // between them.
    if (compName.size() > 79) FailFile(file_, "comp.name with comp.sub takes more than 79 bytes");
    l.push_back(Q(T("comp.model")) + "," + Ns({"comp.level", "comp.price", "comp.weight"}) + "," + Q(compName) +
                "," + Q(T("disk.name")) + "," + Ns({"disk.level", "disk.attack", "disk.evasion", "disk.price"}));
    l.push_back(Q(WithTalk("comp.profile", "comp.talk", 256)));
    l.push_back(Q(T("engine.name")) + "," + Ns({"engine.weight", "engine.price", "engine.power"}));
    const auto& plates = nums_["armour.plates"];
    // The source order is head, left arm, right arm, left leg, right leg, torso; the file wants
    // head, torso, right arm, left arm, right leg, left leg. Plates given as 1 2 3 4 5 6 are
    // written as 1,6,3,2,5,4.
    l.push_back(Q(T("armour.name")) + "," + Join({plates[0], plates[5], plates[2], plates[1], plates[4], plates[3]}) +
                "," + Ns({"armour.unitprice", "armour.unitweight"}));
    l.push_back(Q(T("sensor.name")) + "," + Ns({"sensor.price", "sensor.weight", "sensor.attack", "sensor.evasion"}) +
                "," + Q(T("sensor.type")));
    l.push_back(Q(T("propulsion.name")) + "," +
                Ns({"propulsion.amount", "propulsion.attack", "propulsion.evasion", "propulsion.weight",
                    "propulsion.price"}));
    l.push_back(Q(T("escape.name")) + "," + Ns({"escape.rate", "escape.weight", "escape.price"}));
    // One flag for each mount place, in the order of `places` below: right hand, left hand, right
    // arm, left arm, right shoulder, left shoulder. Several weapons on one place still give 1.
    std::vector<int32_t> mountUsed(6, 0);
    for (int i = 0; i < 6; ++i) {
      auto w = [&](const char* k) { return W(i, k); };
      l.push_back(Q(T(w("name"))) + "," + Q(T(w("mount"))) + "," + Q(T(w("attrib"))) + "," +
                  Join({N(w("attacks")), N(w("rounds"))}) + "," + Join(nums_[w("hit")]));
      l.push_back(Join(nums_[w("power")]) + "," + std::to_string(N(w("destruct"))));
      l.push_back(Join({N(w("attackdown")), N(w("evasiondown")), N(w("movedown")), N(w("armor")),
                        N(w("explosion")), N(w("hittaken")), N(w("beamcoat")), N(w("weight")), N(w("price")),
                        N(w("twohand"))}));
      // A message is dropped when its slot has no price, which includes a slot without a weapon.
      std::string message = N(w("price")) > 0 ? T(w("message")) : "";
      l.push_back(Join({N(w("no")), N(w("computerdown")), N(w("sensordown"))}) + "," + Q(message) + "," +
                  std::to_string(N(w("loaded"))));
      std::string mount = T(w("mount"));
      if (!T(w("name")).empty()) {
        const char* places[] = {"右手", "左手", "右腕", "左腕", "右肩", "左肩"};
        // 6 stands for a mount that is none of the six places, that is both hands, and then marks
        // the first two flags.
        int code = 6;
        for (int p = 0; p < 6; ++p)
          if (mount == places[p]) code = p;
        if (code == 6) mountUsed[0] = mountUsed[1] = 1;
        else mountUsed[static_cast<size_t>(code)] = 1;
      }
    }
    // Strikes as the game derives them from reaction, engine power and the
    // frame's class.
    int32_t r = N("reaction"), c = FrameClass(), power = N("engine.power");
    // Right punch, left punch, right kick, left kick, with whole-number divisions. Reaction 11,
    // engine power 1000 and class 2 give 45,7,2 for a punch and 35,8,2 for a kick.
    for (int k = 0; k < 4; ++k) {
      bool punch = k < 2;
      l.push_back(Join({r / 2 + (punch ? 40 : 30), power / 200 + c + (punch ? 0 : 1), c}));
    }
    l.push_back(Join(mountUsed));
    l.push_back(Ns({"plan"}));
    l.push_back(Ns({"target"}));
    l.push_back(Q(T("turbo.name")) + "," + Ns({"turbo.amount", "turbo.weight", "turbo.price", "turbo.start"}));
    l.push_back(Q(T("ak.name")));
    l.push_back(Q(T("ak.profile")));
    l.push_back(Ns({"reaction", "move"}));
    l.push_back(Q(T("editor.version")));
    l.push_back(Ns({"frame.level"}));
    // Same order as the four strike lines above.
    for (const char* key : {"line.rightpunch", "line.leftpunch", "line.rightkick", "line.leftkick"})
      l.push_back(Q(T(key)));
    l.push_back(Q(T("weapon.version")) + "," + Q(T("mechanic.name")) + "," + Ns({"mechanic.mctl"}) + "," +
                Q(T("mechanic.profile")) + "," + Ns({"mechanic.extra"}));
    l.push_back(Q(T("pilot.firstperson")));
    l.push_back(Q(T("comp.mastercall")));
    for (const char* key : {"msg.escape", "msg.turbo", "msg.win", "msg.lose", "msg.draw"}) l.push_back(Q(T(key)));
    return l;
  }

  const Database& db_;
  std::map<std::string, KeyDef> keys_;
  std::string file_;
  // The source lines by key, kept whole so that errors found in Build can still name their line.
  std::map<std::string, SourceLine> entries_;
  // Keys set explicitly, lookups excluded; Build consults it before computing value and weight.
  std::set<std::string> given_;
  std::map<std::string, std::string> texts_;
  std::map<std::string, std::vector<int32_t>> nums_;
};

}  // namespace

// A header opens a new design and the lines after it go to the last one opened. The result keeps
// the order of the sections, and no sections give an empty list.
std::vector<TextFile> ParseDesigns(const Database& db, const std::vector<SourceLine>& lines) {
  std::vector<TextFile> files;
  std::vector<Design> designs;
  for (const SourceLine& line : lines) {
    const std::string& t = line.text;
    if (!t.empty() && t[0] == '[') {
      if (t.back() != ']' || t.size() < 3) Fail(line, "a section header is [file.dat]");
      // Drops the two brackets: "[a.dat]" gives "a.dat". Its 5 characters are the shortest name
      // accepted below, one before the suffix.
      std::string file = Trim(t.substr(1, t.size() - 2));
      // Designs are files of the design folder: a plain name ending in .dat.
      if (file.size() < 5 || file.compare(file.size() - 4, 4, ".dat") != 0 || file.find('/') != std::string::npos)
        Fail(line, "a design is a file name ending in .dat, not \"" + Show(file) + "\"");
      designs.emplace_back(db, file);
      continue;
    }
    if (designs.empty()) Fail(line, "a design line before the first [file.dat] section");
    designs.back().Add(line);
  }
  // Building waits until all lines are read, since a later line of a section may override a copied
  // value.
  for (Design& d : designs) files.push_back(d.Build());
  return files;
}

}  // namespace mksample
