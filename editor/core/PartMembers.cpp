#include "PartMembers.h"

#include <cstddef>
#include <cstring>

#include "Arith32.h"
#include "Captions.h"
#include "Cp932.h"
#include "Libcom.h"
#include "MessageBox.h"
#include "TextBuilder.h"
#include "TgData.h"

const char kCoatingMark[] = "／ＭＣ";

namespace {

const TPartMember kMembers[pkCount] = {
    {ckFrame, "DlgFrame", "ムーバルフレーム (%d 種類)",
     "      形式        価格  重量  回避  頭部  腕部  胴部  脚部 レベル", false, true, true},
    {ckEngine, "DlgEngine", "エンジン (%d 種類)", "        形式          価格    重量    パワー", false, true, true},
    {ckComp, "DlgComp", "コンピュータ (%d 種類)", "       名称           価格    重量   レベル", false, false, false},
    {ckDisk, "DlgDisk", "ミッションディスク (%d 種類)",
     "          形式         価格  攻撃修正  回避修正  レベル", true, false, true},
    {ckSensor, "DlgSensor", "センサー (%d 種類)",
     "            名称             価格    重量 攻撃修正 回避修正", true, true, true},
    {ckMove, "DlgMove", "補助推進装置 (%d 種類)",
     "           名称            価格    重量   攻撃   回避   増加移動量", true, false, true},
    {ckEsc, "DlgEscape", "脱出装置 (%d 種類)", "         名称          価格    重量   脱出修正", true, false, false},
    {ckTurbo, "DlgTurbo", "反応増幅装置 (%d 種類)", "         名称         価格    重量   増幅量", true, false, false},
};

constexpr char kSpecialSensor[] = "マイノウスク";
constexpr char kSelfDestruct[] = "自爆";

TAkData& Ak() { return gData->Ak; }

// A text field overwritten in its whole width: the text, then zero bytes.
template <size_t N>
void SetField(char (&field)[N], const std::string& text) {
  cp932::StoreField(field, N, text.c_str(), text.size());
}

// Whether part occurs in text as whole characters; an empty part occurs
// nowhere.
bool Occurs(const std::string& part, const std::string& text) {
  return !part.empty() && cp932::Find(text.c_str(), part.c_str()) >= 0;
}

template <class R>
const R* Rec(TPartKind kind, int32_t i) {
  return static_cast<const R*>(PartRecord(kind, i));
}

// The name field of the design that tells the fitted part.
std::string DesignName(TPartKind kind) {
  const TAkData& ak = Ak();
  switch (kind) {
    case pkFrame: return cp932::FieldText(ak.FrameName);
    case pkEngine: return cp932::FieldText(ak.EngineName);
    case pkComp: return cp932::FieldText(ak.CompModel);
    case pkDisk: return cp932::FieldText(ak.DiskName);
    case pkSensor: return cp932::FieldText(ak.SensorName);
    case pkMove: return cp932::FieldText(ak.MoveName);
    case pkEsc: return cp932::FieldText(ak.EscName);
    case pkTurbo: return cp932::FieldText(ak.TurboName);
    default: return std::string();
  }
}

// Catalogue price and weight of record i (the disk weighs nothing).
struct TPriceWeight {
  int32_t Price = 0;
  int32_t Weight = 0;
};

TPriceWeight RecordPriceWeight(TPartKind kind, int32_t i) {
  switch (kind) {
    case pkFrame: return {Rec<TFrameData>(kind, i)->Price, Rec<TFrameData>(kind, i)->Weight};
    case pkEngine: return {Rec<TEngineData>(kind, i)->Price, Rec<TEngineData>(kind, i)->Weight};
    case pkComp: return {Rec<TCompData>(kind, i)->Price, Rec<TCompData>(kind, i)->Weight};
    case pkDisk: return {Rec<TDiskData>(kind, i)->Price, 0};
    case pkSensor: return {Rec<TSenData>(kind, i)->Price, Rec<TSenData>(kind, i)->Weight};
    case pkMove: return {Rec<TMoveData>(kind, i)->Price, Rec<TMoveData>(kind, i)->Weight};
    case pkEsc: return {Rec<TEscData>(kind, i)->Price, Rec<TEscData>(kind, i)->Weight};
    case pkTurbo: return {Rec<TTurboData>(kind, i)->Price, Rec<TTurboData>(kind, i)->Weight};
    default: return {};
  }
}

// The engine power a frame's level admits.
int32_t FramePowerLimit() { return Mul32(Ak().FrameLevel, 100); }

// The span of the design's fields that a part standing in the design
// occupies.
struct TFieldSpan {
  size_t Offset;
  size_t Size;
};

TFieldSpan SavedSpan(TPartKind kind) {
  switch (kind) {
    case pkFrame: return {offsetof(TAkData, FrameName), offsetof(TAkData, CompModel) - offsetof(TAkData, FrameName)};
    case pkEngine:
      return {offsetof(TAkData, EngineName), offsetof(TAkData, ArmorName) - offsetof(TAkData, EngineName)};
    case pkSensor:
      return {offsetof(TAkData, SensorName), offsetof(TAkData, MoveName) - offsetof(TAkData, SensorName)};
    default: return {0, 0};
  }
}

static_assert(offsetof(TAkData, CompModel) - offsetof(TAkData, FrameName) == 192, "frame fields");
static_assert(offsetof(TAkData, ArmorName) - offsetof(TAkData, EngineName) == 92, "engine fields");
static_assert(offsetof(TAkData, MoveName) - offsetof(TAkData, SensorName) == 106, "sensor fields");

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

// Writes record i into the design's fields of its part (no booking).
void WriteRecord(TPartKind kind, int32_t i, const TPartChoice& choice) {
  TAkData& ak = Ak();
  const std::string name = TrimBlanks(PartName(kind, i));
  switch (kind) {
    case pkFrame: {
      const TFrameData* r = Rec<TFrameData>(kind, i);
      SetField(ak.FrameName, choice.Coating ? name + kCoatingMark : name);
      ak.FrameEvasion = r->Evasion;
      ak.FrameWeight = r->Weight;
      ak.FramePrice = choice.Coating ? Add32(r->Price, kCoatingPrice) : r->Price;
      for (int k = 0; k < kBodyParts; ++k) {
        ak.FrameMaxDurability[k] = r->Durability[k];
        ak.FrameDurability[k] = r->Durability[k];
      }
      ak.FrameLevel = r->Level;
      break;
    }
    case pkEngine: {
      const TEngineData* r = Rec<TEngineData>(kind, i);
      SetField(ak.EngineName, name);
      ak.EnginePower = r->Power;
      ak.EngineWeight = r->Weight;
      ak.EnginePrice = r->Price;
      break;
    }
    case pkComp: {
      const TCompData* r = Rec<TCompData>(kind, i);
      SetField(ak.CompModel, name);
      ak.CompLevel = r->Level;
      ak.CompWeight = r->Weight;
      ak.CompPrice = r->Price;
      break;
    }
    case pkDisk: {
      const TDiskData* r = Rec<TDiskData>(kind, i);
      SetField(ak.DiskName, name);
      ak.DiskLevel = r->Level;
      ak.DiskAttack = r->AttackMod;
      ak.DiskEvasion = r->EvasionMod;
      ak.DiskPrice = r->Price;
      break;
    }
    case pkSensor: {
      const TSenData* r = Rec<TSenData>(kind, i);
      SetField(ak.SensorName, name);
      SetField(ak.SensorType, cp932::FieldText(r->Type));
      ak.SensorWeight = r->Weight;
      ak.SensorPrice = r->Price;
      ak.SensorAttack = r->AttackMod;
      ak.SensorEvasion = r->EvasionMod;
      break;
    }
    case pkMove: {
      const TMoveData* r = Rec<TMoveData>(kind, i);
      SetField(ak.MoveName, name);
      ak.MoveWeight = r->Weight;
      ak.MovePrice = r->Price;
      ak.MoveAttack = r->AttackMod;
      ak.MoveEvasion = r->EvasionMod;
      ak.MoveAmount = r->MoveUp;
      break;
    }
    case pkEsc: {
      const TEscData* r = Rec<TEscData>(kind, i);
      SetField(ak.EscName, name);
      ak.EscWeight = r->Weight;
      ak.EscPrice = r->Price;
      ak.EscRate = r->EscapeMod;
      break;
    }
    case pkTurbo: {
      const TTurboData* r = Rec<TTurboData>(kind, i);
      SetField(ak.TurboName, name);
      ak.TurboWeight = r->Weight;
      ak.TurboPrice = r->Price;
      ak.TurboAmount = r->Amount;
      ak.TurboStart = choice.TurboStart;
      break;
    }
    default: break;
  }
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

const TPartMember& PartMember(TPartKind kind) {
  return kMembers[(kind >= 0 && kind < pkCount) ? kind : pkFrame];
}

int32_t PartCount(TPartKind kind) { return CatalogCount(PartMember(kind).Catalog); }

const void* PartRecord(TPartKind kind, int32_t i) { return CatalogRecord(PartMember(kind).Catalog, i); }

std::string PartName(TPartKind kind, int32_t i) { return CatalogName(PartMember(kind).Catalog, i); }

const char* PartDoc(TPartKind kind, int32_t i) {
  if (PartRecord(kind, i) == nullptr) return "";
  const char* doc = nullptr;
  switch (kind) {
    case pkFrame: doc = Rec<TFrameData>(kind, i)->Doc; break;
    case pkEngine: doc = Rec<TEngineData>(kind, i)->Doc; break;
    case pkComp: doc = Rec<TCompData>(kind, i)->Doc; break;
    case pkDisk: doc = Rec<TDiskData>(kind, i)->Doc; break;
    case pkSensor: doc = Rec<TSenData>(kind, i)->Doc; break;
    case pkMove: doc = Rec<TMoveData>(kind, i)->Doc; break;
    case pkEsc: doc = Rec<TEscData>(kind, i)->Doc; break;
    case pkTurbo: doc = Rec<TTurboData>(kind, i)->Doc; break;
    default: break;
  }
  return doc != nullptr ? doc : "";
}

std::string PartCaption(TPartKind kind) {
  char text[96];
  TextBuilder(text, sizeof text).Appendf(PartMember(kind).CaptionFormat, PartCount(kind));
  return text;
}

std::string PartLine(TPartKind kind, int32_t i) {
  if (PartRecord(kind, i) == nullptr) return std::string();
  const std::string name = PartName(kind, i);
  const char* n = name.c_str();
  char line[256];
  TextBuilder b(line, sizeof line);
  switch (kind) {
    case pkFrame: {
      const TFrameData* r = Rec<TFrameData>(kind, i);
      b.Appendf("%-16s%6d%6d%5d%6d%6d%6d%6d%5d", n, r->Price, r->Weight, r->Evasion, r->Durability[bpHead],
                r->Durability[bpLeftArm], r->Durability[bpTorso], r->Durability[bpLeftLeg], r->Level);
      break;
    }
    case pkEngine: {
      const TEngineData* r = Rec<TEngineData>(kind, i);
      b.Appendf("　　%-14s%8d%8d%8d", n, r->Price, r->Weight, r->Power);
      break;
    }
    case pkComp: {
      const TCompData* r = Rec<TCompData>(kind, i);
      b.Appendf("%-18s%8d%8d%6d", n, r->Price, r->Weight, r->Level);
      break;
    }
    case pkDisk: {
      const TDiskData* r = Rec<TDiskData>(kind, i);
      b.Appendf("%-20s%7d%9d%9d%9d", n, r->Price, r->AttackMod, r->EvasionMod, r->Level);
      break;
    }
    case pkSensor: {
      const TSenData* r = Rec<TSenData>(kind, i);
      b.Appendf("%-24s%8d%8d%8d%8d", n, r->Price, r->Weight, r->AttackMod, r->EvasionMod);
      break;
    }
    case pkMove: {
      const TMoveData* r = Rec<TMoveData>(kind, i);
      b.Appendf("%-24s%6d%8d%7d%7d%8d", n, r->Price, r->Weight, r->AttackMod, r->EvasionMod, r->MoveUp);
      break;
    }
    case pkEsc: {
      const TEscData* r = Rec<TEscData>(kind, i);
      b.Appendf("%-18s%8d%8d%8d", n, r->Price, r->Weight, r->EscapeMod);
      break;
    }
    case pkTurbo: {
      const TTurboData* r = Rec<TTurboData>(kind, i);
      b.Appendf("%-18s%8d%8d%8d", n, r->Price, r->Weight, r->Amount);
      break;
    }
    default: break;
  }
  return line;
}

int32_t FittedPrice(TPartKind kind) {
  const TAkData& ak = Ak();
  switch (kind) {
    case pkFrame: return ak.FramePrice;
    case pkEngine: return ak.EnginePrice;
    case pkComp: return ak.CompPrice;
    case pkDisk: return ak.DiskPrice;
    case pkSensor: return ak.SensorPrice;
    case pkMove: return ak.MovePrice;
    case pkEsc: return ak.EscPrice;
    case pkTurbo: return ak.TurboPrice;
    default: return 0;
  }
}

int32_t FittedWeight(TPartKind kind) {
  const TAkData& ak = Ak();
  switch (kind) {
    case pkFrame: return ak.FrameWeight;
    case pkEngine: return ak.EngineWeight;
    case pkComp: return ak.CompWeight;
    case pkSensor: return ak.SensorWeight;
    case pkMove: return ak.MoveWeight;
    case pkEsc: return ak.EscWeight;
    case pkTurbo: return ak.TurboWeight;
    default: return 0;
  }
}

int32_t PartInitialRow(TPartKind kind) {
  const std::string fitted = DesignName(kind);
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
  if (PartRecord(kind, i) == nullptr) return rowPlain;
  const TAkData& ak = Ak();
  const int32_t count = PartCount(kind);
  const std::string name = PartName(kind, i);
  bool blue = false;
  switch (kind) {
    case pkFrame: blue = Rec<TFrameData>(kind, i)->Level > 12 || i >= count - 3; break;
    case pkEngine: blue = Rec<TEngineData>(kind, i)->Power > 1200; break;
    case pkComp: blue = Rec<TCompData>(kind, i)->Level > 4; break;
    case pkDisk: blue = i >= count - 3; break;
    case pkSensor:
    case pkMove: blue = Occurs(kSpecialSensor, name); break;
    case pkEsc: blue = Occurs(kSelfDestruct, name); break;
    case pkTurbo: blue = i >= count - 1; break;
    default: break;
  }
  if (blue) return rowBlue;

  const TPriceWeight pw = RecordPriceWeight(kind, i);
  bool red = pw.Price > Add32(ak.MoneyLeft, p0) || Add32(Sub32(ak.Value, p0), pw.Price) > gData->CrMax;
  const int32_t weight = Add32(Sub32(ak.Weight, w0), pw.Weight);
  switch (kind) {
    case pkFrame: red = red || (ak.EnginePower != 0 && weight > ak.EnginePower); break;
    case pkEngine: {
      const int32_t power = Rec<TEngineData>(kind, i)->Power;
      red = red || weight > power || power > FramePowerLimit();
      break;
    }
    case pkDisk: red = red || Rec<TDiskData>(kind, i)->Level > ak.CompLevel; break;
    default: red = red || weight > ak.EnginePower; break;
  }
  return red ? rowRed : rowPlain;
}

void SavePartFields(TPartKind kind, TSavedPart& saved) {
  const TFieldSpan span = SavedSpan(kind);
  saved.Size = span.Size;
  std::memcpy(saved.Bytes, reinterpret_cast<const unsigned char*>(&gData->Ak) + span.Offset, span.Size);
}

void RestorePartFields(TPartKind kind, const TSavedPart& saved) {
  const TFieldSpan span = SavedSpan(kind);
  if (saved.Size != span.Size) return;
  std::memcpy(reinterpret_cast<unsigned char*>(&gData->Ak) + span.Offset, saved.Bytes, span.Size);
}

void RefundFittedPart(TPartKind kind) {
  const int32_t p0 = FittedPrice(kind);
  if (p0 > 0) gData->SellPart(p0, FittedWeight(kind));
}

void SetPartData(TPartKind kind, int32_t i, const TPartChoice& choice) {
  if (PartRecord(kind, i) == nullptr || !PartMember(kind).StandsInDesign) return;
  WriteRecord(kind, i, choice);
}

bool PartBuyable(TPartKind kind, int32_t i, const TPartChoice& choice) {
  if (PartRecord(kind, i) == nullptr) return false;
  const TAkData& ak = Ak();
  TPriceWeight pw = RecordPriceWeight(kind, i);
  bool money = pw.Price <= ak.MoneyLeft && Add32(ak.Value, pw.Price) <= gData->CrMax;
  const bool power = Add32(ak.Weight, pw.Weight) <= ak.EnginePower;
  switch (kind) {
    case pkFrame: {
      // The frame is judged by what stands in the design: coating included.
      const int32_t p = choice.Coating ? Add32(pw.Price, kCoatingPrice) : pw.Price;
      money = p <= ak.MoneyLeft && Add32(ak.Value, p) <= gData->CrMax;
      return money && (ak.EnginePower == 0 || power);
    }
    case pkEngine: {
      const int32_t enginePower = Rec<TEngineData>(kind, i)->Power;
      return money && Add32(ak.Weight, pw.Weight) <= enginePower && enginePower <= FramePowerLimit();
    }
    case pkDisk: return money && Rec<TDiskData>(kind, i)->Level <= ak.CompLevel;
    default: return money && power;
  }
}

TStatusTexts PartWhatIfTexts(TPartKind kind, int32_t i, const TPartChoice& choice) {
  if (PartRecord(kind, i) == nullptr) return TStatusTexts();
  TAkData& ak = Ak();
  const TPriceWeight pw = RecordPriceWeight(kind, i);
  switch (kind) {
    case pkFrame: {
      // The record stands in the design already; the coating is in its price.
      const int32_t price = choice.Coating ? Add32(pw.Price, kCoatingPrice) : pw.Price;
      return WhatIfTexts(price, pw.Weight, ak.EnginePower);
    }
    case pkEngine: return WhatIfTexts(pw.Price, pw.Weight, Rec<TEngineData>(kind, i)->Power);
    case pkComp: {
      const int32_t kept = ak.CompLevel;
      ak.CompLevel = Rec<TCompData>(kind, i)->Level;
      TStatusTexts texts = WhatIfTexts(pw.Price, pw.Weight, ak.EnginePower);
      ak.CompLevel = kept;
      return texts;
    }
    case pkDisk: {
      const TDiskData* r = Rec<TDiskData>(kind, i);
      const int32_t keptAttack = ak.DiskAttack, keptEvasion = ak.DiskEvasion;
      ak.DiskAttack = r->AttackMod;
      ak.DiskEvasion = r->EvasionMod;
      TStatusTexts texts = WhatIfTexts(pw.Price, 0, ak.EnginePower);
      ak.DiskAttack = keptAttack;
      ak.DiskEvasion = keptEvasion;
      return texts;
    }
    case pkMove: {
      const TMoveData* r = Rec<TMoveData>(kind, i);
      const int32_t keptAttack = ak.MoveAttack, keptEvasion = ak.MoveEvasion, keptAmount = ak.MoveAmount;
      ak.MoveAttack = r->AttackMod;
      ak.MoveEvasion = r->EvasionMod;
      ak.MoveAmount = r->MoveUp;
      TStatusTexts texts = WhatIfTexts(pw.Price, pw.Weight, ak.EnginePower);
      ak.MoveAttack = keptAttack;
      ak.MoveEvasion = keptEvasion;
      ak.MoveAmount = keptAmount;
      return texts;
    }
    case pkEsc: {
      const int32_t kept = ak.EscRate;
      ak.EscRate = Rec<TEscData>(kind, i)->EscapeMod;
      TStatusTexts texts = WhatIfTexts(pw.Price, pw.Weight, ak.EnginePower);
      ak.EscRate = kept;
      return texts;
    }
    default: return WhatIfTexts(pw.Price, pw.Weight, ak.EnginePower);
  }
}

void BuyPartRecord(TPartKind kind, int32_t i, const TPartChoice& choice, void* owner) {
  if (PartRecord(kind, i) == nullptr) return;
  WriteRecord(kind, i, choice);
  RebookFittedPart(kind);
  if (kind == pkFrame) SellBeyondFrame(owner);
  if (kind == pkComp) SellBeyondComputer(owner);
}

void SellFittedPart(TPartKind kind) {
  switch (kind) {
    case pkDisk: ClearDisk(); break;
    case pkSensor: gData->ResetSensor(); break;
    case pkMove: gData->ResetMove(); break;
    case pkEsc: gData->ResetEscape(); break;
    case pkTurbo: gData->ResetTurbo(); break;
    default: break;
  }
}

void RebookFittedPart(TPartKind kind) { gData->BuyPart(FittedPrice(kind), FittedWeight(kind)); }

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
  SetField(ak.ArmorName, TrimBlanks(CatalogName(ckArmor, i)));
  ak.ArmorUnitWeight = r->UnitWeight;
  ak.ArmorUnitPrice = r->UnitPrice;
}

bool Affordable(int32_t price, int32_t weight) {
  const TAkData& ak = Ak();
  return price <= ak.MoneyLeft && Add32(ak.Value, price) <= gData->CrMax &&
         Add32(ak.Weight, weight) <= ak.EnginePower;
}
