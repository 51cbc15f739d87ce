// The rules of the part-selection dialogs, one member per catalogue: how a
// catalogue record is listed, which rows are red (cannot be bought with the
// design's money, value ceiling or engine power) or blue (a special class),
// the buy test, the fields a purchase writes into the design and how money,
// value and weight are booked when a dialog opens, buys, sells or is
// cancelled. The dialogs (editor/forms) only turn widget state into these
// calls. Everything works on gData; texts are code page 932.
//
// While a dialog is open the fitted part stands refunded in the design
// (RefundFittedPart); exactly one of BuyPartRecord, SellFittedPart or the
// creator's cancel (RestorePartFields, then RebookFittedPart) makes the
// books whole again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "Libunit.h"
#include "Records.h"

// The eight dialogs of the family (the armour has a dialog of its own).
enum TPartKind : int32_t {
  pkFrame = 0,
  pkEngine,
  pkComp,
  pkDisk,
  pkSensor,
  pkMove,
  pkEsc,
  pkTurbo,
  pkCount
};

// Text colour of a list row.
enum TRowColour : int32_t { rowPlain = 0, rowRed, rowBlue };

struct TPartMember {
  TCatalogKind Catalog;
  const char* RegistryName;   // window position in the settings store
  const char* CaptionFormat;  // one %d: the number of records
  const char* Header;         // column header above the list
  bool CanSell;               // disk, sensor, propulsion, escape device, amplifier
  // Frame, engine, sensor: the highlighted record is written into the design
  // while it is highlighted, so the fitted part's fields are saved on show
  // and put back on cancel.
  bool StandsInDesign;
  // Frame, engine, disk, sensor, propulsion: the description line starts
  // empty; the others keep an explanatory text until a row is shown.
  bool ClearsDescription;
};

const TPartMember& PartMember(TPartKind kind);

// What a dialog adds to the record it buys.
struct TPartChoice {
  bool Coating = false;    // frame: magnet coating
  int32_t TurboStart = 0;  // amplifier: the start time typed
};

constexpr int32_t kCoatingPrice = 200;
extern const char kCoatingMark[];  // "／ＭＣ", appended to a coated frame's name

// Records of the kind's catalogue: its count, or fewer when the table ends
// earlier; 0 when the count is 0 or less.
int32_t PartCount(TPartKind kind);
// Record i of the catalogue, or null outside 0..PartCount - 1.
const void* PartRecord(TPartKind kind, int32_t i);
// The record's name (up to its first zero) and description line ("" when it
// has none).
std::string PartName(TPartKind kind, int32_t i);
const char* PartDoc(TPartKind kind, int32_t i);

// "ムーバルフレーム (N 種類)" and its kin.
std::string PartCaption(TPartKind kind);
// One list line in the member's format; widths count bytes, a longer value
// is not cut.
std::string PartLine(TPartKind kind, int32_t i);

// Price and weight of the fitted part as the design holds them (the disk
// weighs nothing).
int32_t FittedPrice(TPartKind kind);
int32_t FittedWeight(TPartKind kind);

// The row highlighted when the dialog opens: the last record whose name
// occurs in the design's name field; for the engine the first record whose
// name contains the design's engine name. 0 when none; an empty name matches
// nothing.
int32_t PartInitialRow(TPartKind kind);

// Colour of row i before the fitted part (price p0, weight w0) is refunded.
// Blue wins over red.
TRowColour PartRowColour(TPartKind kind, int32_t i, int32_t p0, int32_t w0);

// The design's fields of a part whose highlighted record stands in the
// design (frame, engine, sensor).
struct TSavedPart {
  unsigned char Bytes[192];
  size_t Size = 0;
};
void SavePartFields(TPartKind kind, TSavedPart& saved);
void RestorePartFields(TPartKind kind, const TSavedPart& saved);

// When the dialog opens: the fitted part's price (and weight) back into the
// money. The disk refunds money only.
void RefundFittedPart(TPartKind kind);

// Frame, engine, sensor: record i written into the design without booking
// it (the frame with the coating when chosen).
void SetPartData(TPartKind kind, int32_t i, const TPartChoice& choice);

// Whether record i can be bought now, after the refund.
bool PartBuyable(TPartKind kind, int32_t i, const TPartChoice& choice);

// The what-if figures with record i fitted.
TStatusTexts PartWhatIfTexts(TPartKind kind, int32_t i, const TPartChoice& choice);

// Buys record i: its fields into the design and booked; a frame or computer
// then sells what it no longer supports, after a warning owned by owner.
void BuyPartRecord(TPartKind kind, int32_t i, const TPartChoice& choice, void* owner);

// Clears the fitted part's fields (its refund was booked when the dialog
// opened).
void SellFittedPart(TPartKind kind);

// Books the fitted part again as the design now holds it.
void RebookFittedPart(TPartKind kind);

// What the part and armour dialogs opened on the design now can show: the
// fitted part or armour each takes back, the dearest record of the loaded
// catalogues (a frame with its coating; armour of the dearest material on
// as many plates as the design has or its frame admits on every body part,
// whichever is more), the heaviest, and the strongest engine.
TPurchaseReach PartPurchaseReach();

// The engine dialog's "最大出力 N まで装備可能" and the disk dialog's
// "レベル N まで使用可能".
std::string EnginePowerLimitText();
std::string DiskLevelLimitText();

// The amplifier's start time: the integer its text begins with (leading
// blanks and a sign allowed), 0 when it begins with none; a value beyond
// 32 bits saturates.
int32_t TurboStartFromText(const std::string& text);
// A character typed into the start time: digits, "%" and "'" are taken,
// every other character becomes "0".
char TurboTimeChar(char32_t typed);
// The time shown when the dialog opens: the fitted amplifier's start time,
// else 1.
int32_t TurboInitialTime();

// ---------------------------------------------------------------------------
// The armour: one material with a price and weight per plate, and a plate
// count on each of the six body parts, each at most the frame's level.

constexpr int32_t kBodyParts = 6;

int32_t ArmorCount();
// Material i, or null outside 0..ArmorCount - 1.
const TArmorData* ArmorRecord(int32_t i);
const char* ArmorDoc(int32_t i);
std::string ArmorCaption();
std::string ArmorLine(int32_t i);
int32_t ArmorInitialRow();
// The design's plates in all, as booked.
int32_t ArmorPlateSum();
// The plates of a body part that the frame admits (0..FrameLevel).
int32_t ArmorPlatesAdmitted(int32_t bodyPart);
// Red when `plates` plates of material i (at least one) cost more money,
// value or engine power than the design has with its `booked` plates of the
// fitted material refunded.
TRowColour ArmorRowColour(int32_t i, int32_t booked, int32_t plates);
// Price and weight of `plates` plates of material i, counting no plates as
// one (what a material is judged by before any plate is fitted).
int32_t ArmorMaterialPrice(int32_t i, int32_t plates);
int32_t ArmorMaterialWeight(int32_t i, int32_t plates);
// Price and weight of `plates` plates of the fitted material.
int32_t ArmorPrice(int32_t plates);
int32_t ArmorWeight(int32_t plates);
// "装甲材質：NAME  （装甲枚数はフレームレベル N が上限です）".
std::string ArmorStatusLine();
// Material i with its name trimmed; the plate counts stay.
void SetArmorMaterial(int32_t i);

// The plain buy test every dialog shares: price within the money left and
// the value ceiling, weight within the engine's power.
bool Affordable(int32_t price, int32_t weight);
