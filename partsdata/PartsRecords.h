// The records of the parts-data loader: the weapon record and the weapon
// table, the weapon-name table, the nine catalogue records and the catalogue
// tables. The loader is compiled into vela_ak and vela_wp alike, so this
// header sits below both: akdata/Records.h (the AK data record) and
// wpdata/WpRecords.h (the weapon shop's selection state) build on it, and it
// includes nothing above partsdata/.
//
// Records that cross a library boundary have a fixed byte layout: packed,
// fixed-width fields, little-endian; every size and offset that the file
// formats and the interfaces rely on is asserted below. Records that hold
// pointers (catalogue records, tables) keep their field order and sizes with
// native 8-byte pointers, so their offsets after a pointer differ from a
// 32-bit build; nothing relies on them.
//
// Never pass the address of a member of a packed record to a function taking a
// plain pointer to a scalar: copy through a local.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)

// The 180-byte weapon record: the file's bytes, changed at load (No, mount
// code in MountKind[0], texts cut at their first blank).
struct TWpData {
  int16_t No;
  char Name[30];
  uint8_t MountKind[2];
  char Attrib[18];
  int16_t Price;
  int16_t Weight;
  int16_t HandUse;
  int16_t TotalAmmo;
  int16_t AttackCount;
  int16_t AutoAmmo;
  int16_t HitRate[9];
  int16_t Power[9];
  int16_t Destruct;
  int16_t AttackDown;
  int16_t EvasionDown;
  int16_t MoveDown;
  int16_t ComputerDown;
  int16_t SensorDown;
  int16_t BeamCoat;
  int16_t HitTaken;
  int16_t Armor;
  int16_t Explosion;
  char Comment[60];
};

// Mount codes in MountKind[0] after loading.
enum TWpMountCode : uint8_t {
  wmOneHand = 0,
  wmOneOrTwoHands = 1,
  wmTwoHands = 2,
  wmArm = 3,
  wmShoulder = 4,
  wmNone = 99
};

constexpr int kMaxWeapons = 800;
typedef TWpData* TWpTable[kMaxWeapons];
typedef char TWpNameTable[kMaxWeapons][32];
// Distinct attribute characters the loader keeps of a weapon data file.
constexpr int kMaxAttribChars = 63;

// Body-part index of a frame's durabilities (and of the design's armour
// plates).
enum TBodyPart : int32_t { bpHead = 0, bpLeftArm = 1, bpRightArm = 2, bpLeftLeg = 3, bpRightLeg = 4, bpTorso = 5 };

struct TFrameData {
  char Name[32];
  int32_t Evasion;
  int32_t Weight;
  int32_t Price;
  int32_t Durability[6];
  int32_t Level;
  char* Doc;
};
struct TEngineData {
  char Name[32];
  int32_t Weight;
  int32_t Price;
  int32_t Power;
  char* Doc;
};
struct TArmorData {
  char Name[32];
  int32_t UnitWeight;
  int32_t UnitPrice;
  char* Doc;
};
struct TCompData {
  char Name[32];
  int32_t Weight;
  int32_t Price;
  int32_t Level;
  char* Doc;
};
struct TDiskData {
  char Name[32];
  int32_t Price;
  int32_t Level;
  int32_t AttackMod;
  int32_t EvasionMod;
  char* Doc;
};
struct TSenData {
  char Name[32];
  int32_t Weight;
  int32_t Price;
  int32_t AttackMod;
  int32_t EvasionMod;
  char Type[4];
  char* Doc;
};
struct TMoveData {
  char Name[32];
  int32_t Weight;
  int32_t Price;
  int32_t AttackMod;
  int32_t EvasionMod;
  int32_t MoveUp;
  char* Doc;
};
struct TEscData {
  char Name[32];
  int32_t Weight;
  int32_t Price;
  int32_t EscapeMod;
  char* Doc;
};
struct TTurboData {
  char Name[32];
  int32_t Weight;
  int32_t Price;
  int32_t Amount;
  char* Doc;
};

// Up to 99 record pointers, a null entry after the last, then the count that
// the caller stores from the loader's result. The loaders and checks take the
// entries as a plain void**, so the table keeps the natural alignment of its
// pointers, in arrays of tables too (packed, every second table of an array
// would be misaligned).
constexpr int kCatalogEntries = 100;
constexpr int kMaxCatalogRecords = kCatalogEntries - 1;
#pragma pack(push, 8)
struct TCatalogTable {
  void* Entry[kCatalogEntries];
  int32_t Count;
};
#pragma pack(pop)

// Catalogue order everywhere (tables of the editor and of vela_ak).
enum TCatalogKind : int32_t {
  ckFrame = 0,
  ckEngine,
  ckArmor,
  ckComp,
  ckDisk,
  ckSensor,
  ckMove,
  ckEsc,
  ckTurbo,
  ckCount
};

#pragma pack(pop)

// ---------------------------------------------------------------------------
// Layout checks (also used by the headers that build on this one)

#define DORV_CHECK_OFFSET(type, field, offset) \
  static_assert(offsetof(type, field) == (offset), #type "::" #field " must lie at " #offset)

static_assert(sizeof(TWpData) == 180);
DORV_CHECK_OFFSET(TWpData, Name, 2);
DORV_CHECK_OFFSET(TWpData, MountKind, 32);
DORV_CHECK_OFFSET(TWpData, Attrib, 34);
DORV_CHECK_OFFSET(TWpData, Price, 52);
DORV_CHECK_OFFSET(TWpData, Weight, 54);
DORV_CHECK_OFFSET(TWpData, HandUse, 56);
DORV_CHECK_OFFSET(TWpData, TotalAmmo, 58);
DORV_CHECK_OFFSET(TWpData, AttackCount, 60);
DORV_CHECK_OFFSET(TWpData, AutoAmmo, 62);
DORV_CHECK_OFFSET(TWpData, HitRate, 64);
DORV_CHECK_OFFSET(TWpData, Power, 82);
DORV_CHECK_OFFSET(TWpData, Destruct, 100);
DORV_CHECK_OFFSET(TWpData, AttackDown, 102);
DORV_CHECK_OFFSET(TWpData, EvasionDown, 104);
DORV_CHECK_OFFSET(TWpData, MoveDown, 106);
DORV_CHECK_OFFSET(TWpData, ComputerDown, 108);
DORV_CHECK_OFFSET(TWpData, SensorDown, 110);
DORV_CHECK_OFFSET(TWpData, BeamCoat, 112);
DORV_CHECK_OFFSET(TWpData, HitTaken, 114);
DORV_CHECK_OFFSET(TWpData, Armor, 116);
DORV_CHECK_OFFSET(TWpData, Explosion, 118);
DORV_CHECK_OFFSET(TWpData, Comment, 120);
static_assert(sizeof(TWpNameTable) == 25600);

// Catalogue records: the Part's sizes with a 4-byte pointer are these minus 4
// plus the native pointer.
constexpr size_t kPtrGrowth = sizeof(void*) - 4;
static_assert(sizeof(TFrameData) == 76 + kPtrGrowth);
DORV_CHECK_OFFSET(TFrameData, Evasion, 32);
DORV_CHECK_OFFSET(TFrameData, Weight, 36);
DORV_CHECK_OFFSET(TFrameData, Price, 40);
DORV_CHECK_OFFSET(TFrameData, Durability, 44);
DORV_CHECK_OFFSET(TFrameData, Level, 68);
DORV_CHECK_OFFSET(TFrameData, Doc, 72);
static_assert(sizeof(TEngineData) == 48 + kPtrGrowth);
DORV_CHECK_OFFSET(TEngineData, Weight, 32);
DORV_CHECK_OFFSET(TEngineData, Price, 36);
DORV_CHECK_OFFSET(TEngineData, Power, 40);
DORV_CHECK_OFFSET(TEngineData, Doc, 44);
static_assert(sizeof(TArmorData) == 44 + kPtrGrowth);
DORV_CHECK_OFFSET(TArmorData, UnitWeight, 32);
DORV_CHECK_OFFSET(TArmorData, UnitPrice, 36);
DORV_CHECK_OFFSET(TArmorData, Doc, 40);
static_assert(sizeof(TCompData) == 48 + kPtrGrowth);
DORV_CHECK_OFFSET(TCompData, Weight, 32);
DORV_CHECK_OFFSET(TCompData, Price, 36);
DORV_CHECK_OFFSET(TCompData, Level, 40);
DORV_CHECK_OFFSET(TCompData, Doc, 44);
static_assert(sizeof(TDiskData) == 52 + kPtrGrowth);
DORV_CHECK_OFFSET(TDiskData, Price, 32);
DORV_CHECK_OFFSET(TDiskData, Level, 36);
DORV_CHECK_OFFSET(TDiskData, AttackMod, 40);
DORV_CHECK_OFFSET(TDiskData, EvasionMod, 44);
DORV_CHECK_OFFSET(TDiskData, Doc, 48);
static_assert(sizeof(TSenData) == 56 + kPtrGrowth);
DORV_CHECK_OFFSET(TSenData, Weight, 32);
DORV_CHECK_OFFSET(TSenData, Price, 36);
DORV_CHECK_OFFSET(TSenData, AttackMod, 40);
DORV_CHECK_OFFSET(TSenData, EvasionMod, 44);
DORV_CHECK_OFFSET(TSenData, Type, 48);
DORV_CHECK_OFFSET(TSenData, Doc, 52);
static_assert(sizeof(TMoveData) == 56 + kPtrGrowth);
DORV_CHECK_OFFSET(TMoveData, Weight, 32);
DORV_CHECK_OFFSET(TMoveData, Price, 36);
DORV_CHECK_OFFSET(TMoveData, AttackMod, 40);
DORV_CHECK_OFFSET(TMoveData, EvasionMod, 44);
DORV_CHECK_OFFSET(TMoveData, MoveUp, 48);
DORV_CHECK_OFFSET(TMoveData, Doc, 52);
static_assert(sizeof(TEscData) == 48 + kPtrGrowth);
DORV_CHECK_OFFSET(TEscData, Weight, 32);
DORV_CHECK_OFFSET(TEscData, Price, 36);
DORV_CHECK_OFFSET(TEscData, EscapeMod, 40);
DORV_CHECK_OFFSET(TEscData, Doc, 44);
static_assert(sizeof(TTurboData) == 48 + kPtrGrowth);
DORV_CHECK_OFFSET(TTurboData, Weight, 32);
DORV_CHECK_OFFSET(TTurboData, Price, 36);
DORV_CHECK_OFFSET(TTurboData, Amount, 40);
DORV_CHECK_OFFSET(TTurboData, Doc, 44);
DORV_CHECK_OFFSET(TCatalogTable, Count, kCatalogEntries * sizeof(void*));
static_assert(alignof(TCatalogTable) == alignof(void*));
static_assert(sizeof(TCatalogTable) % alignof(void*) == 0);
