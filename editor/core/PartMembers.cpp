#include "PartMembers.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>

#include "Arith32.h"
#include "Captions.h"
#include "Cp932.h"
#include "Libcom.h"
#include "MessageBox.h"
#include "TextBuilder.h"
#include "TgData.h"

const char kCoatingMark[] = "／ＭＣ";

namespace {

constexpr char kSpecialSensor[] = "マイノウスク";
constexpr char kSelfDestruct[] = "自爆";

TAkData& Ak() { return gData->Ak; }

// Whether part occurs in text as whole characters; an empty part occurs
// nowhere.
bool Occurs(const std::string& part, const std::string& text) {
  return !part.empty() && cp932::Find(text.c_str(), part.c_str()) >= 0;
}

// Fields of the design or of a catalogue record by byte offset. The records
// are packed, so a figure may stand at any address and is copied in and out
// of its bytes; what keeps that right is that the offset names a field of
// exactly the type copied. A field is therefore made only from the field
// itself (the macros below), with its declared type checked at compile time:
// a field of another width or signedness, a text or a pointer where a figure
// is read does not compile, and no bare offset converts into a field.
template <typename T>
class TField {
 public:
  // No field.
  constexpr TField() = default;

  template <typename Declared>
  static constexpr TField Of(size_t at) {
    static_assert(std::is_same<Declared, T>::value, "the field is declared with another type than the one read here");
    return TField(at);
  }

  constexpr bool Present() const { return at_ != kAbsent; }
  // The n-th of a run of fields of type T starting here (an array's
  // elements).
  constexpr TField Next(int32_t n) const { return TField(at_ + static_cast<size_t>(n) * sizeof(T)); }

  T Read(const void* base) const {
    T value;
    std::memcpy(&value, static_cast<const unsigned char*>(base) + at_, sizeof value);
    return value;
  }
  void Write(void* base, const T& value) const {
    std::memcpy(static_cast<unsigned char*>(base) + at_, &value, sizeof value);
  }

 private:
  static constexpr size_t kAbsent = SIZE_MAX;
  constexpr explicit TField(size_t at) : at_(at) {}
  size_t at_ = kAbsent;
};

// A 32-bit figure, and a record's description line (a pointer that may be
// null).
using TFigure = TField<int32_t>;
using TDocField = TField<char*>;

// A text of the field's whole width.
class TText {
 public:
  constexpr TText() = default;

  template <typename Declared>
  static constexpr TText Of(size_t at) {
    static_assert(std::is_array<Declared>::value && std::rank<Declared>::value == 1 &&
                      std::is_same<std::remove_extent_t<Declared>, char>::value,
                  "a text field is an array of char");
    return TText(at, sizeof(Declared));
  }

  constexpr bool Present() const { return size_ != 0; }
  const char* In(const void* base) const { return static_cast<const char*>(base) + at_; }
  char* In(void* base) const { return static_cast<char*>(base) + at_; }
  constexpr size_t Size() const { return size_; }

 private:
  constexpr TText(size_t at, size_t size) : at_(at), size_(size) {}
  size_t at_ = 0;
  size_t size_ = 0;
};

// Consecutive figures copied from a record into the design: one figure, or
// an array into an array of the same length, its count taken from the
// arrays.
class TFigureCopy {
 public:
  constexpr TFigureCopy() = default;

  template <typename From, typename To>
  static constexpr TFigureCopy Of(size_t from, size_t to) {
    static_assert(sizeof(From) == sizeof(To), "a copy joins fields of the same length");
    return TFigureCopy(TFigure::Of<std::remove_extent_t<From>>(from), TFigure::Of<std::remove_extent_t<To>>(to),
                       static_cast<int32_t>(sizeof(From) / sizeof(int32_t)));
  }

  // Copies the figures of record r into the design ak.
  void Apply(const void* r, TAkData& ak) const {
    for (int32_t k = 0; k < count_; ++k) to_.Next(k).Write(&ak, from_.Next(k).Read(r));
  }

 private:
  constexpr TFigureCopy(TFigure from, TFigure to, int32_t count) : from_(from), to_(to), count_(count) {}
  TFigure from_;
  TFigure to_;
  int32_t count_ = 0;
};

// The declared type of `field` (a member, or an element of an array member)
// of `type`.
#define DECLARED(type, field) std::remove_reference_t<decltype(std::declval<type&>().field)>
// A figure, a text, the description line of a record of `type`; a figure or
// text of the design; a copy of a record's figure(s) into the design's.
#define REC(type, field) TFigure::Of<DECLARED(type, field)>(offsetof(type, field))
#define REC_TEXT(type, field) TText::Of<DECLARED(type, field)>(offsetof(type, field))
#define REC_DOC(type) TDocField::Of<DECLARED(type, Doc)>(offsetof(type, Doc))
#define AK(field) REC(TAkData, field)
#define AK_TEXT(field) REC_TEXT(TAkData, field)
// The first byte of a span of the design's fields.
#define AK_AT(field) offsetof(TAkData, field)
#define COPY(type, from, to) \
  TFigureCopy::Of<DECLARED(type, from), DECLARED(TAkData, to)>(offsetof(type, from), offsetof(TAkData, to))

// No such field: the part has none (the disk weighs nothing).
constexpr TFigure kNone{};

// Catalogue price and weight of a record.
struct TPriceWeight {
  int32_t Price = 0;
  int32_t Weight = 0;
};

// A text up to its first zero.
std::string TextAt(const void* base, TText text) { return cp932::FieldText(text.In(base), text.Size()); }

// A text field overwritten in its whole width: the text, then zero bytes.
void SetTextAt(void* base, TText field, const std::string& text) {
  cp932::StoreField(field.In(base), field.Size(), text.c_str(), text.size());
}

// The fitted part's fields in the design.
struct TDesignFields {
  TText Name;
  TFigure Price;
  TFigure Weight;
};

// A record's price, weight and description.
struct TRecordFields {
  TFigure Price;
  TFigure Weight;
  TDocField Doc;
};

// A figure of the list line, right-aligned in its width.
struct TColumn {
  TFigure Field;
  int32_t Width;
};

// The list line: the name in its format, then the figures.
struct TLineFormat {
  const char* Name;
  TColumn Columns[8];  // up to the first of width 0
};

// The special class, shown in blue: a figure above a bound, one of the last
// rows of the list, or a name that holds a mark.
struct TBlueRule {
  TFigure Field;
  int32_t Above;
  int32_t LastRows;
  const char* Mark;
};

// A record's text copied into a text field of the design.
struct TTextCopy {
  TText From;
  TText To;
};

// The engine power a frame's level admits.
int32_t FramePowerLimit() { return Mul32(Ak().FrameLevel, 100); }

// Whether the design can carry a record, weighing `weight` with it. Most
// parts: within the engine's power.
bool EngineCarries(const TAkData& ak, const void*, int32_t weight) { return weight <= ak.EnginePower; }
// Before an engine is fitted any frame can be carried.
bool EngineCarriesFrame(const TAkData& ak, const void* r, int32_t weight) {
  return ak.EnginePower == 0 || EngineCarries(ak, r, weight);
}
// An engine carries with its own power, within what the frame admits.
bool EngineCarriesItself(const TAkData&, const void* r, int32_t weight) {
  const int32_t power = REC(TEngineData, Power).Read(r);
  return weight <= power && power <= FramePowerLimit();
}
// A disk weighs nothing; it needs a computer of its level.
bool ComputerRunsDisk(const TAkData& ak, const void* r, int32_t) {
  return REC(TDiskData, Level).Read(r) <= ak.CompLevel;
}

void Warn(void* owner, const char* text) {
  DorvMessageBox(owner, text, kCaptionWarning, MB_OK | MB_ICONEXCLAMATION);
}

void ClearDisk() {
  TAkData& ak = Ak();
  std::memset(ak.DiskName, 0, sizeof ak.DiskName);
  ak.DiskLevel = 0;
  ak.DiskAttack = 0;
  ak.DiskEvasion = 0;
  ak.DiskPrice = 0;
}

// The frame's checks after it was bought: an engine or armour above its
// level is sold.
void SellBeyondFrame(void* owner) {
  TAkData& ak = Ak();
  if (FramePowerLimit() < ak.EnginePower && ak.EnginePrice > 0) {
    Warn(owner, "エンジンレベルがフレームのレベルを越えていますので、エンジンを売却します");
    gData->SellPart(ak.EnginePrice, ak.EngineWeight);
    gData->ResetEngine();
  }
  bool over = false;
  for (int k = 0; k < kBodyParts; ++k) over = over || ak.ArmorPlates[k] > ak.FrameLevel;
  if (over) {
    Warn(owner, "装甲値がフレームのレベルを越えていますので、装甲を売却します");
    const int32_t n = ArmorPlateSum();
    gData->SellPart(Mul32(ak.ArmorUnitPrice, n), Mul32(ak.ArmorUnitWeight, n));
    gData->ResetArmor();
  }
}

// The computer's check after it was bought: a disk above its level is sold.
void SellBeyondComputer(void* owner) {
  TAkData& ak = Ak();
  if (ak.CompLevel < ak.DiskLevel && ak.DiskPrice > 0) {
    Warn(owner, "ミッションディスクが複雑すぎますので、売却します");
    gData->SellPart(ak.DiskPrice, 0);
    ClearDisk();
  }
}

// Everything that sets one kind of part apart, beside its member: where the
// design holds it, how its records are listed and coloured, the test the
// engine puts to it, what a purchase writes and what follows a purchase or a
// sale.
struct TPartRow {
  TPartMember Member;
  TBlueRule Blue;
  bool (*Carries)(const TAkData& ak, const void* r, int32_t weight);
  TDesignFields Design;
  // The design's fields [SavedFrom, SavedTo) that a record standing in the
  // design occupies; an empty span for the others.
  size_t SavedFrom;
  size_t SavedTo;
  TRecordFields Record;
  TLineFormat Line;
  // What a purchase writes besides name, price and weight; StartField takes
  // the start time chosen in the dialog.
  TFigureCopy Figures[4];  // the rest copy nothing
  TTextCopy Text;          // none when left empty
  TFigure StartField;
  // After a purchase: what the new part no longer supports is sold (null:
  // nothing to check).
  void (*SellBeyond)(void* owner);
  // The sale of the fitted part (null: the dialog sells nothing).
  void (*Sell)();
};


// One row per kind, its lines in the order of TPartRow: the member; the blue
// rule and the engine's test; the design's name, price and weight fields and
// the span saved while a record stands in the design; the record's price,
// weight and description; the list line; the figures (and the text) a
// purchase copies, the start-time field; what follows a purchase, and the
// sale.
constexpr TPartRow kRows[pkCount] = {
    {{ckFrame, "DlgFrame", "ムーバルフレーム (%d 種類)",
      "      形式        価格  重量  回避  頭部  腕部  胴部  脚部 レベル", false, true, true},
     {REC(TFrameData, Level), 12, 3, nullptr}, EngineCarriesFrame,
     {AK_TEXT(FrameName), AK(FramePrice), AK(FrameWeight)}, AK_AT(FrameName), AK_AT(CompModel),
     {REC(TFrameData, Price), REC(TFrameData, Weight), REC_DOC(TFrameData)},
     {"%-16s",
      {{REC(TFrameData, Price), 6}, {REC(TFrameData, Weight), 6}, {REC(TFrameData, Evasion), 5},
       {REC(TFrameData, Durability[bpHead]), 6}, {REC(TFrameData, Durability[bpLeftArm]), 6},
       {REC(TFrameData, Durability[bpTorso]), 6}, {REC(TFrameData, Durability[bpLeftLeg]), 6},
       {REC(TFrameData, Level), 5}}},
     {COPY(TFrameData, Evasion, FrameEvasion), COPY(TFrameData, Durability, FrameMaxDurability),
      COPY(TFrameData, Durability, FrameDurability), COPY(TFrameData, Level, FrameLevel)},
     {}, kNone, SellBeyondFrame, nullptr},

    {{ckEngine, "DlgEngine", "エンジン (%d 種類)", "        形式          価格    重量    パワー", false, true, true},
     {REC(TEngineData, Power), 1200, 0, nullptr}, EngineCarriesItself,
     {AK_TEXT(EngineName), AK(EnginePrice), AK(EngineWeight)}, AK_AT(EngineName), AK_AT(ArmorName),
     {REC(TEngineData, Price), REC(TEngineData, Weight), REC_DOC(TEngineData)},
     {"　　%-14s", {{REC(TEngineData, Price), 8}, {REC(TEngineData, Weight), 8}, {REC(TEngineData, Power), 8}}},
     {COPY(TEngineData, Power, EnginePower)}, {}, kNone, nullptr, nullptr},

    {{ckComp, "DlgComp", "コンピュータ (%d 種類)", "       名称           価格    重量   レベル", false, false, false},
     {REC(TCompData, Level), 4, 0, nullptr}, EngineCarries,
     {AK_TEXT(CompModel), AK(CompPrice), AK(CompWeight)}, 0, 0,
     {REC(TCompData, Price), REC(TCompData, Weight), REC_DOC(TCompData)},
     {"%-18s", {{REC(TCompData, Price), 8}, {REC(TCompData, Weight), 8}, {REC(TCompData, Level), 6}}},
     {COPY(TCompData, Level, CompLevel)}, {}, kNone, SellBeyondComputer, nullptr},

    {{ckDisk, "DlgDisk", "ミッションディスク (%d 種類)",
      "          形式         価格  攻撃修正  回避修正  レベル", true, false, true},
     {kNone, 0, 3, nullptr}, ComputerRunsDisk,
     {AK_TEXT(DiskName), AK(DiskPrice), kNone}, 0, 0,
     {REC(TDiskData, Price), kNone, REC_DOC(TDiskData)},
     {"%-20s",
      {{REC(TDiskData, Price), 7}, {REC(TDiskData, AttackMod), 9}, {REC(TDiskData, EvasionMod), 9},
       {REC(TDiskData, Level), 9}}},
     {COPY(TDiskData, Level, DiskLevel), COPY(TDiskData, AttackMod, DiskAttack),
      COPY(TDiskData, EvasionMod, DiskEvasion)},
     {}, kNone, nullptr, ClearDisk},

    {{ckSensor, "DlgSensor", "センサー (%d 種類)",
      "            名称             価格    重量 攻撃修正 回避修正", true, true, true},
     {kNone, 0, 0, kSpecialSensor}, EngineCarries,
     {AK_TEXT(SensorName), AK(SensorPrice), AK(SensorWeight)}, AK_AT(SensorName), AK_AT(MoveName),
     {REC(TSenData, Price), REC(TSenData, Weight), REC_DOC(TSenData)},
     {"%-24s",
      {{REC(TSenData, Price), 8}, {REC(TSenData, Weight), 8}, {REC(TSenData, AttackMod), 8},
       {REC(TSenData, EvasionMod), 8}}},
     {COPY(TSenData, AttackMod, SensorAttack), COPY(TSenData, EvasionMod, SensorEvasion)},
     {REC_TEXT(TSenData, Type), AK_TEXT(SensorType)}, kNone,
     nullptr, [] { gData->ResetSensor(); }},

    {{ckMove, "DlgMove", "補助推進装置 (%d 種類)",
      "           名称            価格    重量   攻撃   回避   増加移動量", true, false, true},
     {kNone, 0, 0, kSpecialSensor}, EngineCarries,
     {AK_TEXT(MoveName), AK(MovePrice), AK(MoveWeight)}, 0, 0,
     {REC(TMoveData, Price), REC(TMoveData, Weight), REC_DOC(TMoveData)},
     {"%-24s",
      {{REC(TMoveData, Price), 6}, {REC(TMoveData, Weight), 8}, {REC(TMoveData, AttackMod), 7},
       {REC(TMoveData, EvasionMod), 7}, {REC(TMoveData, MoveUp), 8}}},
     {COPY(TMoveData, AttackMod, MoveAttack), COPY(TMoveData, EvasionMod, MoveEvasion),
      COPY(TMoveData, MoveUp, MoveAmount)},
     {}, kNone, nullptr, [] { gData->ResetMove(); }},

    {{ckEsc, "DlgEscape", "脱出装置 (%d 種類)", "         名称          価格    重量   脱出修正", true, false, false},
     {kNone, 0, 0, kSelfDestruct}, EngineCarries,
     {AK_TEXT(EscName), AK(EscPrice), AK(EscWeight)}, 0, 0,
     {REC(TEscData, Price), REC(TEscData, Weight), REC_DOC(TEscData)},
     {"%-18s", {{REC(TEscData, Price), 8}, {REC(TEscData, Weight), 8}, {REC(TEscData, EscapeMod), 8}}},
     {COPY(TEscData, EscapeMod, EscRate)}, {}, kNone, nullptr, [] { gData->ResetEscape(); }},

    {{ckTurbo, "DlgTurbo", "反応増幅装置 (%d 種類)", "         名称         価格    重量   増幅量", true, false, false},
     {kNone, 0, 1, nullptr}, EngineCarries,
     {AK_TEXT(TurboName), AK(TurboPrice), AK(TurboWeight)}, 0, 0,
     {REC(TTurboData, Price), REC(TTurboData, Weight), REC_DOC(TTurboData)},
     {"%-18s", {{REC(TTurboData, Price), 8}, {REC(TTurboData, Weight), 8}, {REC(TTurboData, Amount), 8}}},
     {COPY(TTurboData, Amount, TurboAmount)}, {}, AK(TurboStart), nullptr, [] { gData->ResetTurbo(); }},
};

#undef COPY
#undef AK_AT
#undef AK_TEXT
#undef AK
#undef REC_DOC
#undef REC_TEXT
#undef REC
#undef DECLARED

// The saved fields fit TSavedPart.
constexpr bool SavedFieldsFit() {
  for (const TPartRow& row : kRows) {
    if (row.SavedTo - row.SavedFrom > sizeof(TSavedPart::Bytes)) return false;
  }
  return true;
}
static_assert(SavedFieldsFit(), "a part's saved fields exceed TSavedPart");

const TPartRow& Row(TPartKind kind) { return kRows[(kind >= 0 && kind < pkCount) ? kind : pkFrame]; }

TPriceWeight RecordPriceWeight(const TPartRow& row, const void* r) {
  return {row.Record.Price.Read(r), row.Record.Weight.Present() ? row.Record.Weight.Read(r) : 0};
}

// The fitted part as the design holds it.
struct TFitted {
  std::string Name;
  int32_t Price = 0;
  int32_t Weight = 0;
};

TFitted Fitted(TPartKind kind) {
  const TDesignFields& f = Row(kind).Design;
  const TAkData& ak = Ak();
  return {TextAt(&ak, f.Name), f.Price.Read(&ak), f.Weight.Present() ? f.Weight.Read(&ak) : 0};
}

// The price of a record as the dialog's choice makes it (the frame's coating
// adds to it; the other dialogs never choose one).
int32_t ChosenPrice(const TPriceWeight& pw, const TPartChoice& choice) {
  return choice.Coating ? Add32(pw.Price, kCoatingPrice) : pw.Price;
}

// Record r of the kind written into the design's fields of its part (no
// booking).
void WriteRecord(TPartKind kind, int32_t i, const void* r, const TPartChoice& choice) {
  const TPartRow& row = Row(kind);
  TAkData& ak = Ak();
  const std::string name = TrimBlanks(PartName(kind, i));
  SetTextAt(&ak, row.Design.Name, choice.Coating ? name + kCoatingMark : name);
  const TPriceWeight pw = RecordPriceWeight(row, r);
  row.Design.Price.Write(&ak, ChosenPrice(pw, choice));
  if (row.Design.Weight.Present()) row.Design.Weight.Write(&ak, pw.Weight);
  for (const TFigureCopy& copy : row.Figures) copy.Apply(r, ak);
  if (row.Text.From.Present()) SetTextAt(&ak, row.Text.To, TextAt(r, row.Text.From));
  if (row.StartField.Present()) row.StartField.Write(&ak, choice.TurboStart);
}

// Records of a catalogue: its count, or fewer when the table ends earlier.
int32_t CatalogCount(TCatalogKind catalog) {
  const TCatalogTable& table = gData->Catalogs[catalog];
  const int32_t count = table.Count < kMaxCatalogRecords ? table.Count : kMaxCatalogRecords;
  int32_t n = 0;
  while (n < count && table.Entry[n] != nullptr) ++n;
  return n;
}

const void* CatalogRecord(TCatalogKind catalog, int32_t i) {
  if (i < 0 || i >= CatalogCount(catalog)) return nullptr;
  return gData->Catalogs[catalog].Entry[i];
}

// Every catalogue record starts with its 32-byte name.
std::string CatalogName(TCatalogKind catalog, int32_t i) {
  const char* name = static_cast<const char*>(CatalogRecord(catalog, i));
  return name == nullptr ? std::string() : std::string(name, strnlen(name, 32));
}

const TArmorData* ArmorRec(int32_t i) { return static_cast<const TArmorData*>(CatalogRecord(ckArmor, i)); }

}  // namespace

const TPartMember& PartMember(TPartKind kind) { return Row(kind).Member; }

int32_t PartCount(TPartKind kind) { return CatalogCount(PartMember(kind).Catalog); }

const void* PartRecord(TPartKind kind, int32_t i) { return CatalogRecord(PartMember(kind).Catalog, i); }

std::string PartName(TPartKind kind, int32_t i) { return CatalogName(PartMember(kind).Catalog, i); }

const char* PartDoc(TPartKind kind, int32_t i) {
  const void* r = PartRecord(kind, i);
  if (r == nullptr) return "";
  const char* doc = Row(kind).Record.Doc.Read(r);
  return doc != nullptr ? doc : "";
}

std::string PartCaption(TPartKind kind) {
  char text[96];
  TextBuilder(text, sizeof text).Appendf(PartMember(kind).CaptionFormat, PartCount(kind));
  return text;
}

std::string PartLine(TPartKind kind, int32_t i) {
  const void* r = PartRecord(kind, i);
  if (r == nullptr) return std::string();
  const TLineFormat& format = Row(kind).Line;
  char line[256];
  TextBuilder b(line, sizeof line);
  b.Appendf(format.Name, PartName(kind, i).c_str());
  for (const TColumn& column : format.Columns) {
    if (column.Width == 0) break;
    b.Appendf("%*d", column.Width, column.Field.Read(r));
  }
  return line;
}

int32_t FittedPrice(TPartKind kind) { return Fitted(kind).Price; }

int32_t FittedWeight(TPartKind kind) { return Fitted(kind).Weight; }

int32_t PartInitialRow(TPartKind kind) {
  const std::string fitted = Fitted(kind).Name;
  const int32_t count = PartCount(kind);
  if (kind == pkEngine) {
    // The catalogue's engine names keep their trailing blanks, the design's
    // is stored trimmed: the record's name must contain the design's.
    for (int32_t i = 0; i < count; ++i) {
      if (Occurs(fitted, PartName(kind, i))) return i;
    }
    return 0;
  }
  int32_t row = 0;
  for (int32_t i = 0; i < count; ++i) {
    if (Occurs(PartName(kind, i), fitted)) row = i;
  }
  return row;
}

TRowColour PartRowColour(TPartKind kind, int32_t i, int32_t p0, int32_t w0) {
  const void* r = PartRecord(kind, i);
  if (r == nullptr) return rowPlain;
  const TPartRow& row = Row(kind);
  const TBlueRule& blue = row.Blue;
  if ((blue.Field.Present() && blue.Field.Read(r) > blue.Above) || i >= PartCount(kind) - blue.LastRows ||
      (blue.Mark != nullptr && Occurs(blue.Mark, PartName(kind, i)))) {
    return rowBlue;
  }
  const TAkData& ak = Ak();
  const TPriceWeight pw = RecordPriceWeight(row, r);
  const bool red = pw.Price > Add32(ak.MoneyLeft, p0) || Add32(Sub32(ak.Value, p0), pw.Price) > gData->CrMax ||
                   !row.Carries(ak, r, Add32(Sub32(ak.Weight, w0), pw.Weight));
  return red ? rowRed : rowPlain;
}

void SavePartFields(TPartKind kind, TSavedPart& saved) {
  const TPartRow& row = Row(kind);
  saved.Size = row.SavedTo - row.SavedFrom;
  std::memcpy(saved.Bytes, reinterpret_cast<const unsigned char*>(&gData->Ak) + row.SavedFrom, saved.Size);
}

void RestorePartFields(TPartKind kind, const TSavedPart& saved) {
  const TPartRow& row = Row(kind);
  if (saved.Size != row.SavedTo - row.SavedFrom) return;
  std::memcpy(reinterpret_cast<unsigned char*>(&gData->Ak) + row.SavedFrom, saved.Bytes, saved.Size);
}

void RefundFittedPart(TPartKind kind) {
  const TFitted fitted = Fitted(kind);
  if (fitted.Price > 0) gData->SellPart(fitted.Price, fitted.Weight);
}

void SetPartData(TPartKind kind, int32_t i, const TPartChoice& choice) {
  const void* r = PartRecord(kind, i);
  if (r == nullptr || !PartMember(kind).StandsInDesign) return;
  WriteRecord(kind, i, r, choice);
}

bool PartBuyable(TPartKind kind, int32_t i, const TPartChoice& choice) {
  const void* r = PartRecord(kind, i);
  if (r == nullptr) return false;
  const TPartRow& row = Row(kind);
  const TAkData& ak = Ak();
  const TPriceWeight pw = RecordPriceWeight(row, r);
  // The frame is judged by what stands in the design: coating included.
  const int32_t price = ChosenPrice(pw, choice);
  return price <= ak.MoneyLeft && Add32(ak.Value, price) <= gData->CrMax &&
         row.Carries(ak, r, Add32(ak.Weight, pw.Weight));
}

TStatusTexts PartWhatIfTexts(TPartKind kind, int32_t i, const TPartChoice& choice) {
  const void* r = PartRecord(kind, i);
  if (r == nullptr) return TStatusTexts();
  // The figures count with the record in the design, engine power and
  // modifiers included; a record that does not stand in the design while
  // highlighted stands there only while they are counted.
  TAkData& ak = Ak();
  const TAkData kept = ak;
  WriteRecord(kind, i, r, choice);
  const TPriceWeight pw = RecordPriceWeight(Row(kind), r);
  TStatusTexts texts = WhatIfTexts(ChosenPrice(pw, choice), pw.Weight, ak.EnginePower);
  ak = kept;
  return texts;
}

void BuyPartRecord(TPartKind kind, int32_t i, const TPartChoice& choice, void* owner) {
  const void* r = PartRecord(kind, i);
  if (r == nullptr) return;
  WriteRecord(kind, i, r, choice);
  RebookFittedPart(kind);
  if (Row(kind).SellBeyond != nullptr) Row(kind).SellBeyond(owner);
}

void SellFittedPart(TPartKind kind) {
  if (Row(kind).Sell != nullptr) Row(kind).Sell();
}

void RebookFittedPart(TPartKind kind) {
  const TFitted fitted = Fitted(kind);
  gData->BuyPart(fitted.Price, fitted.Weight);
}

TPurchaseReach PartPurchaseReach() {
  const TAkData& ak = Ak();
  TPurchaseReach reach;
  auto grow = [](int64_t& most, int64_t n) { most = std::max(most, n); };
  for (int32_t k = 0; k < pkCount; ++k) {
    const TPartKind kind = static_cast<TPartKind>(k);
    grow(reach.Refund, FittedPrice(kind));
    for (int32_t i = 0; i < PartCount(kind); ++i) {
      const void* r = PartRecord(kind, i);
      const TPriceWeight pw = RecordPriceWeight(Row(kind), r);
      grow(reach.Dearest, int64_t{pw.Price} + (kind == pkFrame ? kCoatingPrice : 0));
      grow(reach.Heaviest, pw.Weight);
      if (kind == pkEngine) grow(reach.Power, static_cast<const TEngineData*>(r)->Power);
    }
  }
  // A plate count shows as stored and moves up to the frame's level.
  int64_t plates = 0;
  for (int k = 0; k < kBodyParts; ++k) plates += std::max({ak.ArmorPlates[k], ak.FrameLevel, 0});
  plates = std::max<int64_t>(plates, 1);
  int64_t unitPrice = ak.ArmorUnitPrice;
  int64_t unitWeight = ak.ArmorUnitWeight;
  for (int32_t i = 0; i < ArmorCount(); ++i) {
    grow(unitPrice, ArmorRec(i)->UnitPrice);
    grow(unitWeight, ArmorRec(i)->UnitWeight);
  }
  grow(reach.Refund, int64_t{ak.ArmorUnitPrice} * ArmorPlateSum());
  grow(reach.Dearest, unitPrice * plates);
  grow(reach.Heaviest, unitWeight * plates);
  return reach;
}

std::string EnginePowerLimitText() {
  char text[64];
  TextBuilder(text, sizeof text).Appendf("最大出力 %d まで装備可能", FramePowerLimit());
  return text;
}

std::string DiskLevelLimitText() {
  char text[64];
  TextBuilder(text, sizeof text).Appendf("レベル %d まで使用可能", Ak().CompLevel);
  return text;
}

int32_t TurboStartFromText(const std::string& text) {
  size_t pos = 0;
  while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';
  int64_t value = 0;
  for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
    value = value * 10 + (text[pos] - '0');
    if (value > INT32_MAX) value = static_cast<int64_t>(INT32_MAX) + 1;
  }
  if (negative) value = -value;
  if (value > INT32_MAX) value = INT32_MAX;
  return static_cast<int32_t>(value);
}

char TurboTimeChar(char32_t typed) {
  if ((typed >= U'0' && typed <= U'9') || typed == U'%' || typed == U'\'') return static_cast<char>(typed);
  return '0';
}

int32_t TurboInitialTime() { return Ak().TurboPrice >= 1 ? Ak().TurboStart : 1; }

// ---------------------------------------------------------------------------
// Armour

int32_t ArmorCount() { return CatalogCount(ckArmor); }

const char* ArmorDoc(int32_t i) {
  const TArmorData* r = ArmorRec(i);
  return r != nullptr && r->Doc != nullptr ? r->Doc : "";
}

std::string ArmorCaption() {
  char text[64];
  TextBuilder(text, sizeof text).Appendf("装甲材/装甲値 (%d 種類)", ArmorCount());
  return text;
}

std::string ArmorLine(int32_t i) {
  const TArmorData* r = ArmorRec(i);
  if (r == nullptr) return std::string();
  char line[128];
  TextBuilder(line, sizeof line).Appendf("%-20s%6d%8d", CatalogName(ckArmor, i).c_str(), r->UnitPrice, r->UnitWeight);
  return line;
}

int32_t ArmorInitialRow() {
  const std::string fitted = cp932::FieldText(Ak().ArmorName);
  int32_t row = 0;
  for (int32_t i = 0; i < ArmorCount(); ++i) {
    if (Occurs(CatalogName(ckArmor, i), fitted)) row = i;
  }
  return row;
}

int32_t ArmorPlateSum() {
  int32_t n = 0;
  for (int k = 0; k < kBodyParts; ++k) n = Add32(n, Ak().ArmorPlates[k]);
  return n;
}

int32_t ArmorPlatesAdmitted(int32_t bodyPart) {
  if (bodyPart < 0 || bodyPart >= kBodyParts) return 0;
  const int32_t plates = Ak().ArmorPlates[bodyPart];
  const int32_t level = Ak().FrameLevel > 0 ? Ak().FrameLevel : 0;
  return plates < 0 ? 0 : (plates > level ? level : plates);
}

const TArmorData* ArmorRecord(int32_t i) { return ArmorRec(i); }

int32_t ArmorMaterialPrice(int32_t i, int32_t plates) {
  const TArmorData* r = ArmorRec(i);
  return r == nullptr ? 0 : Mul32(r->UnitPrice, plates != 0 ? plates : 1);
}

int32_t ArmorMaterialWeight(int32_t i, int32_t plates) {
  const TArmorData* r = ArmorRec(i);
  return r == nullptr ? 0 : Mul32(r->UnitWeight, plates != 0 ? plates : 1);
}

TRowColour ArmorRowColour(int32_t i, int32_t booked, int32_t plates) {
  if (ArmorRec(i) == nullptr) return rowPlain;
  const TAkData& ak = Ak();
  const int32_t price = ArmorMaterialPrice(i, plates);
  const int32_t weight = ArmorMaterialWeight(i, plates);
  const bool red = price > Add32(ak.MoneyLeft, ArmorPrice(booked)) ||
                   Add32(price, Sub32(ak.Value, ArmorPrice(booked))) > gData->CrMax ||
                   Add32(weight, Sub32(ak.Weight, ArmorWeight(booked))) > ak.EnginePower;
  return red ? rowRed : rowPlain;
}

int32_t ArmorPrice(int32_t plates) { return Mul32(Ak().ArmorUnitPrice, plates); }
int32_t ArmorWeight(int32_t plates) { return Mul32(Ak().ArmorUnitWeight, plates); }

std::string ArmorStatusLine() {
  const TAkData& ak = Ak();
  const std::string material = ak.ArmorUnitPrice == 0 ? std::string("未定") : cp932::FieldText(ak.ArmorName);
  char text[192];
  TextBuilder(text, sizeof text)
      .Appendf("装甲材質：%s  （装甲枚数はフレームレベル %d が上限です）", material.c_str(), ak.FrameLevel);
  return text;
}

void SetArmorMaterial(int32_t i) {
  const TArmorData* r = ArmorRec(i);
  if (r == nullptr) return;
  TAkData& ak = Ak();
  const std::string name = TrimBlanks(CatalogName(ckArmor, i));
  cp932::StoreField(ak.ArmorName, sizeof ak.ArmorName, name.c_str(), name.size());
  ak.ArmorUnitWeight = r->UnitWeight;
  ak.ArmorUnitPrice = r->UnitPrice;
}

bool Affordable(int32_t price, int32_t weight) {
  const TAkData& ak = Ak();
  return price <= ak.MoneyLeft && Add32(ak.Value, price) <= gData->CrMax &&
         Add32(ak.Weight, weight) <= ak.EnginePower;
}
