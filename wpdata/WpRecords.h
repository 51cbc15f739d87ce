// The records of vela_wp and the weapon shop: the selection buffer with its
// undo lists, the settings the filters and sorts read, the image of a weapon
// selection file, the attribute block, and the filter and sort codes. They
// build on the weapon records of the parts-data loader.
#pragma once

#include <cstddef>
#include <cstdint>

#include "PartsRecords.h"

#pragma pack(push, 1)

// Every weapon index in price order and three rotating result lists that
// give two steps of undo.
struct TWpSelectBuffer {
  int16_t Base[kMaxWeapons];
  int16_t List[3][kMaxWeapons];
  int16_t ListCount[3];
  int32_t Cur;
  int32_t Oldest;
  int32_t Total;
};

struct TWpMultiSortKey {
  int32_t DistLow;
  int32_t DistHigh;
  int32_t SortTag;
};

// The two bounds typed into the range dialogs (first characters of a name,
// or numbers), the upper one first.
struct TWpBoundTexts {
  char HighText[32];
  char LowText[32];
};

// What the filters and sorts read. Some fields share their bytes: the name
// search text starts at Bounds.HighText and runs on over Bounds.LowText; the
// mount-place flags are also read as the six character-class flags.
struct TWpSelectSettings {
  union {
    TWpBoundTexts Bounds;
    char SearchText[64];
  };
  uint8_t Unused1[64];
  int32_t RangeHigh;
  int32_t RangeLow;
  int32_t DistLow;
  int32_t DistHigh;
  int32_t SortAscending;
  int32_t AttackMode;
  int32_t DamageMode;
  int32_t Unused2;
  int32_t SpareMagMode;
  int32_t PowerSelMode;
  int32_t FendMode;
  union {
    uint8_t PlaceFlags[5];
    uint8_t CharClassFlags[6];
  };
  uint8_t AttribFlags[64];
  int32_t MultiSortCount;
  TWpMultiSortKey MultiSortKeys[5];
};

// The image of a weapon selection file (.wpn), exactly its bytes.
struct TWpSelectFile {
  char Title[80];
  int32_t CountMinusOne;
  char Comment[256];
  int16_t Index[kMaxWeapons];
};

// Attribute characters of the loaded weapon data with their description
// lines (in the record pool of vela_wp); at most kMaxAttribChars (63) are in
// use. The description lines are pointers, 8 bytes each here.
struct TWpAttribInfo {
  int32_t Count;
  char Chars[64][6];
  char* Docs[64];
};

// Filter codes of the weapon shop's controls, passed to SelectWpData.
enum TWpFilterTag : int32_t {
  wfReset = 0,
  wfUndo,
  wfNameFirstChar,
  wfNameContains,
  wfPrice,
  wfWeight,
  wfDamage,
  wfHitRate,
  wfDestruct,
  wfAttackCount,
  wfTotalAmmo,
  wfDefenceRate,
  wfHitTaken,
  wfArmor,
  wfExplosion,
  wfAttackDown,
  wfEvasionDown,
  wfMoveDown,
  wfComputerDown,
  wfSensorDown,
  wfPlace,
  wfAttribAny,
  wfAttribAll,
  wfAttribNotAny,
  wfAttribNotAll,
  wfNameLength,
  wfHand,
  wfArm,
  wfShoulder,
  wfSpareMagYes,
  wfSpareMagNo,
  wfFendYes,
  wfFendNo,
  wfBeamCoatYes,
  wfBeamCoatNo,
  wfDamageTimesHit,
  wfDamageHitSum,
  wfExpectedPower,
  wfExpectedHit,
  wfAutoFireYes,
  wfAutoFireNo,
  wfCharClassAny,
  wfCharClassAll,
  wfCharClassNotAny,
  wfCharClassNotAll,
  wfAttribLength,
  wfPriceDivisible,
  wfPriceNotDivisible,
  wfWeightDivisible,
  wfWeightNotDivisible,
  wfDefenceAndHitTaken,
  wfCount
};

// Sort codes of the weapon shop's controls, passed to SortWpData and stored
// in the multi-sort keys.
enum TWpSortTag : int32_t {
  wsName = 0,
  wsPrice,
  wsWeight,
  wsNo,
  wsDamage,
  wsHitRate,
  wsDestruct,
  wsAttackCount,
  wsTotalAmmo,
  wsDefenceRate,
  wsHitTaken,
  wsArmor,
  wsExplosion,
  wsAttackDown,
  wsEvasionDown,
  wsMoveDown,
  wsComputerDown,
  wsSensorDown,
  wsNameLength,
  wsDamageTimesHit,
  wsDamageHitSum,
  wsExpectedPower,
  wsExpectedHit,
  wsMultiKey,
  wsAttribLength,
  wsDefenceAndHitTaken,
  wsCount
};
static_assert(wfCount == 51 && wsCount == 26, "51 filter codes and 26 sort codes");

#pragma pack(pop)

// ---------------------------------------------------------------------------
// Layout checks

static_assert(sizeof(TWpSelectBuffer) == 6418);
DORV_CHECK_OFFSET(TWpSelectBuffer, List, 1600);
DORV_CHECK_OFFSET(TWpSelectBuffer, ListCount, 6400);
DORV_CHECK_OFFSET(TWpSelectBuffer, Cur, 6406);
DORV_CHECK_OFFSET(TWpSelectBuffer, Oldest, 6410);
DORV_CHECK_OFFSET(TWpSelectBuffer, Total, 6414);

static_assert(sizeof(TWpMultiSortKey) == 12);
static_assert(sizeof(TWpSelectSettings) == 306);
DORV_CHECK_OFFSET(TWpSelectSettings, Bounds.HighText, 0);
DORV_CHECK_OFFSET(TWpSelectSettings, SearchText, 0);
DORV_CHECK_OFFSET(TWpSelectSettings, Bounds.LowText, 32);
DORV_CHECK_OFFSET(TWpSelectSettings, RangeHigh, 128);
DORV_CHECK_OFFSET(TWpSelectSettings, RangeLow, 132);
DORV_CHECK_OFFSET(TWpSelectSettings, DistLow, 136);
DORV_CHECK_OFFSET(TWpSelectSettings, DistHigh, 140);
DORV_CHECK_OFFSET(TWpSelectSettings, SortAscending, 144);
DORV_CHECK_OFFSET(TWpSelectSettings, AttackMode, 148);
DORV_CHECK_OFFSET(TWpSelectSettings, DamageMode, 152);
DORV_CHECK_OFFSET(TWpSelectSettings, SpareMagMode, 160);
DORV_CHECK_OFFSET(TWpSelectSettings, PowerSelMode, 164);
DORV_CHECK_OFFSET(TWpSelectSettings, FendMode, 168);
DORV_CHECK_OFFSET(TWpSelectSettings, PlaceFlags, 172);
DORV_CHECK_OFFSET(TWpSelectSettings, CharClassFlags, 172);
DORV_CHECK_OFFSET(TWpSelectSettings, AttribFlags, 178);
DORV_CHECK_OFFSET(TWpSelectSettings, MultiSortCount, 242);
DORV_CHECK_OFFSET(TWpSelectSettings, MultiSortKeys, 246);

static_assert(sizeof(TWpSelectFile) == 1940);
DORV_CHECK_OFFSET(TWpSelectFile, CountMinusOne, 80);
DORV_CHECK_OFFSET(TWpSelectFile, Comment, 84);
DORV_CHECK_OFFSET(TWpSelectFile, Index, 340);

static_assert(sizeof(TWpAttribInfo) == 644 + 64 * kPtrGrowth);
DORV_CHECK_OFFSET(TWpAttribInfo, Chars, 4);
DORV_CHECK_OFFSET(TWpAttribInfo, Docs, 388);
