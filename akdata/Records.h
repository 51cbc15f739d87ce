// The records of vela_ak: the AK data record with its weapon and message
// slots, the trigger word lists and the small arrays of the AK exports. They
// build on the loader's records (partsdata/PartsRecords.h: weapon record,
// catalogue records and tables), which this header includes; the weapon
// shop's records are in wpdata/WpRecords.h.
//
// Records that cross a library boundary have a fixed byte layout: packed,
// fixed-width fields, little-endian; every size and offset that the file
// formats and the interfaces rely on is asserted below.
//
// Never pass the address of a member of a packed record to a function taking a
// plain pointer to a scalar: copy through a local.
#pragma once

#include <cstddef>
#include <cstdint>

#include "PartsRecords.h"

#pragma pack(push, 1)

// ---------------------------------------------------------------------------
// The AK data record

// One message slot: a text and the 1-based position of its condition letter
// in the slot kind's letter row (0 = no condition).
struct TAkMessage {
  char Text[256];
  int16_t Cond;
};

// One weapon slot. A slot whose Price is above 0 holds a bought weapon.
struct TAkWeapon {
  char Name[32];
  char Mount[32];
  char Attrib[32];
  int32_t Attacks;
  int32_t RoundsPerAttack;
  int32_t HitRate[9];
  int32_t Power[9];
  int32_t Destruct;
  int32_t AttackDown;
  int32_t EvasionDown;
  int32_t MoveDown;
  int32_t Armor;
  int32_t ExtraLineValue;
  int32_t Explosion;
  int32_t HitTaken;
  int32_t BeamCoat;
  int32_t Weight;
  int32_t Price;
  int32_t TwoHandBonus;
  int32_t No;
  int32_t ComputerDown;
  int32_t SensorDown;
  int32_t LoadedAmmo;
};

// Mount-place codes of MountUsed and of a weapon's Mount text.
enum TMountPlace : int32_t {
  mpRightHand = 0,
  mpLeftHand = 1,
  mpRightArm = 2,
  mpLeftArm = 3,
  mpRightShoulder = 4,
  mpLeftShoulder = 5,
  mpBothHands = 6
};

// Order of MustFlags.
enum TMustItem : int32_t {
  miFrame = 0,
  miEngine,
  miComputer,
  miCompName,
  miOwnerName,
  miOwnerId,
  miPilotName,
  miPilotSex,
  miPilotAge,
  miMechanicName,
  miPlanTotal,
  miAkName,
  miCount
};

// The whole design of one AK.
struct TAkData {
  char AkProfile[256];
  char EditorVersion[80];
  char WeaponVersion[32];
  char AkName[80];
  uint8_t MustFlags[12];
  int32_t MoneyTotal;
  int32_t Value;
  int32_t MoneyLeft;
  int32_t Weight;
  int32_t MountUsed[6];
  int32_t TargetRange[6];
  int32_t Reaction;
  int32_t Move;
  int32_t PlanMoveAttack;
  int32_t PlanDefendMove;
  int32_t PlanStillAttack;
  int32_t Attack;
  int32_t Defence;
  int32_t Escape;
  int32_t ShieldRateSum;
  int32_t HitTakenSum;
  char OwnerName[80];
  char OwnerId[80];
  char OwnerTalk[32];
  char PilotName[80];
  char PilotSex[80];
  char PilotProfile[256];
  char PilotCareer[256];
  char PilotFirstPerson[32];
  char PilotEmblem[32];
  char PilotTalk[32];
  int32_t PilotAge;
  int32_t PilotAttackMod;
  int32_t PilotDefenceMod;
  int32_t PilotEscapeMod;
  int32_t Wins;
  int32_t Battles;
  int32_t Destroyed;
  int32_t Killed;
  int32_t Draws;
  char FrameName[80];
  int32_t FrameEvasion;
  int32_t FrameWeight;
  int32_t FramePrice;
  int32_t FrameMaxDurability[6];
  int32_t FrameDurability[6];
  int32_t FrameLevel;
  int32_t Strike[4][3];  // right punch, left punch, right kick, left kick: {hit rate, power, destructive power}
  char CompModel[80];
  char CompName[80];
  char DiskName[80];
  char CompNameSub[80];
  char CompProfile[256];
  char CompMasterCall[32];
  char CompTalk[32];
  int32_t CompLevel;
  int32_t CompPrice;
  int32_t CompWeight;
  int32_t DiskLevel;
  int32_t DiskAttack;
  int32_t DiskEvasion;
  int32_t DiskPrice;
  char EngineName[80];
  int32_t EngineWeight;
  int32_t EnginePrice;
  int32_t EnginePower;
  char ArmorName[80];
  int32_t ArmorPlates[6];
  int32_t ArmorUnitPrice;
  int32_t ArmorUnitWeight;
  char SensorName[80];
  char SensorType[10];
  int32_t SensorWeight;
  int32_t SensorPrice;
  int32_t SensorAttack;
  int32_t SensorEvasion;
  char MoveName[80];
  int32_t MoveAmount;
  int32_t MoveWeight;
  int32_t MovePrice;
  int32_t MoveAttack;
  int32_t MoveEvasion;
  char EscName[80];
  int32_t EscWeight;
  int32_t EscPrice;
  int32_t EscRate;
  TAkWeapon WeaponSlots[6];
  char TurboName[80];
  int32_t TurboWeight;
  int32_t TurboPrice;
  int32_t TurboAmount;
  int32_t TurboStart;
  char MechanicName[80];
  char MechanicProfile[256];
  int32_t Mctl;
  int32_t MechanicLevel;
  int32_t MechanicExtra;
  TAkMessage WeaponMsg[6];
  TAkMessage MsgStart;
  TAkMessage MsgWin;
  TAkMessage MsgLose;
  TAkMessage MsgDraw;
  TAkMessage MsgEscape;
  TAkMessage MsgTurbo;
  TAkMessage LineRightPunch;
  TAkMessage LineLeftPunch;
  TAkMessage LineRightKick;
  TAkMessage LineLeftKick;
  int32_t HasExtraLine;
};

// Condition letters of the eleven message kinds (rows of 10 bytes, each ended
// by "-") and their labels (five labels of 16 bytes a row).
enum TMsgKind : int32_t {
  mkWeapon = 0,
  mkStart = 1,
  mkWin = 2,
  mkLose = 3,
  mkDraw = 4,
  mkEscape = 5,
  mkTurbo = 6,
  mkRightPunch = 7,
  mkLeftPunch = 8,
  mkRightKick = 9,
  mkLeftKick = 10,
  mkCount = 11
};
extern const char CondLetters[mkCount][10];
extern const char CondLabels[mkCount][5][16];

// Arrays of seven signed 32-bit values.
typedef int32_t TRespMoveList[7];   // reactions or movements as ammunition is spent
typedef int32_t TAkWeightFlags[7];  // [0] frame, [1..6] weapon slots: 1 = weight differs
// Switches of the pilot information text.
struct TPilotInfFlags {
  int32_t ShowProfile;
  int32_t ShowComment;
  int32_t ShowRanking;
  int32_t ShowCondition;
  int32_t ShowHeader;
  int32_t ConditionChoice;
  int32_t HeaderChoice;
};

// ---------------------------------------------------------------------------
// Trigger word lists

struct TTriggerEntry {
  char Word[32];
  char Extra[16];
};

constexpr int kTriggerLists = 3;        // pilot, computer, owner
constexpr int kTriggerEntries = 256;
struct TTriggerTable {
  TTriggerEntry List[kTriggerLists][kTriggerEntries];
  int32_t Count[kTriggerLists];
};
constexpr size_t kTriggerBlockSize = 38924;  // the table and its spare bytes, as allocated

#pragma pack(pop)

// ---------------------------------------------------------------------------
// Layout checks

static_assert(sizeof(TAkMessage) == 258);
DORV_CHECK_OFFSET(TAkMessage, Cond, 256);

static_assert(sizeof(TAkWeapon) == 240);
DORV_CHECK_OFFSET(TAkWeapon, Name, 0);
DORV_CHECK_OFFSET(TAkWeapon, Mount, 32);
DORV_CHECK_OFFSET(TAkWeapon, Attrib, 64);
DORV_CHECK_OFFSET(TAkWeapon, Attacks, 96);
DORV_CHECK_OFFSET(TAkWeapon, RoundsPerAttack, 100);
DORV_CHECK_OFFSET(TAkWeapon, HitRate, 104);
DORV_CHECK_OFFSET(TAkWeapon, Power, 140);
DORV_CHECK_OFFSET(TAkWeapon, Destruct, 176);
DORV_CHECK_OFFSET(TAkWeapon, AttackDown, 180);
DORV_CHECK_OFFSET(TAkWeapon, EvasionDown, 184);
DORV_CHECK_OFFSET(TAkWeapon, MoveDown, 188);
DORV_CHECK_OFFSET(TAkWeapon, Armor, 192);
DORV_CHECK_OFFSET(TAkWeapon, ExtraLineValue, 196);
DORV_CHECK_OFFSET(TAkWeapon, Explosion, 200);
DORV_CHECK_OFFSET(TAkWeapon, HitTaken, 204);
DORV_CHECK_OFFSET(TAkWeapon, BeamCoat, 208);
DORV_CHECK_OFFSET(TAkWeapon, Weight, 212);
DORV_CHECK_OFFSET(TAkWeapon, Price, 216);
DORV_CHECK_OFFSET(TAkWeapon, TwoHandBonus, 220);
DORV_CHECK_OFFSET(TAkWeapon, No, 224);
DORV_CHECK_OFFSET(TAkWeapon, ComputerDown, 228);
DORV_CHECK_OFFSET(TAkWeapon, SensorDown, 232);
DORV_CHECK_OFFSET(TAkWeapon, LoadedAmmo, 236);

static_assert(sizeof(TAkData) == 8938);
DORV_CHECK_OFFSET(TAkData, AkProfile, 0);
DORV_CHECK_OFFSET(TAkData, EditorVersion, 256);
DORV_CHECK_OFFSET(TAkData, WeaponVersion, 336);
DORV_CHECK_OFFSET(TAkData, AkName, 368);
DORV_CHECK_OFFSET(TAkData, MustFlags, 448);
DORV_CHECK_OFFSET(TAkData, MoneyTotal, 460);
DORV_CHECK_OFFSET(TAkData, Value, 464);
DORV_CHECK_OFFSET(TAkData, MoneyLeft, 468);
DORV_CHECK_OFFSET(TAkData, Weight, 472);
DORV_CHECK_OFFSET(TAkData, MountUsed, 476);
DORV_CHECK_OFFSET(TAkData, TargetRange, 500);
DORV_CHECK_OFFSET(TAkData, Reaction, 524);
DORV_CHECK_OFFSET(TAkData, Move, 528);
DORV_CHECK_OFFSET(TAkData, PlanMoveAttack, 532);
DORV_CHECK_OFFSET(TAkData, PlanDefendMove, 536);
DORV_CHECK_OFFSET(TAkData, PlanStillAttack, 540);
DORV_CHECK_OFFSET(TAkData, Attack, 544);
DORV_CHECK_OFFSET(TAkData, Defence, 548);
DORV_CHECK_OFFSET(TAkData, Escape, 552);
DORV_CHECK_OFFSET(TAkData, ShieldRateSum, 556);
DORV_CHECK_OFFSET(TAkData, HitTakenSum, 560);
DORV_CHECK_OFFSET(TAkData, OwnerName, 564);
DORV_CHECK_OFFSET(TAkData, OwnerId, 644);
DORV_CHECK_OFFSET(TAkData, OwnerTalk, 724);
DORV_CHECK_OFFSET(TAkData, PilotName, 756);
DORV_CHECK_OFFSET(TAkData, PilotSex, 836);
DORV_CHECK_OFFSET(TAkData, PilotProfile, 916);
DORV_CHECK_OFFSET(TAkData, PilotCareer, 1172);
DORV_CHECK_OFFSET(TAkData, PilotFirstPerson, 1428);
DORV_CHECK_OFFSET(TAkData, PilotEmblem, 1460);
DORV_CHECK_OFFSET(TAkData, PilotTalk, 1492);
DORV_CHECK_OFFSET(TAkData, PilotAge, 1524);
DORV_CHECK_OFFSET(TAkData, PilotAttackMod, 1528);
DORV_CHECK_OFFSET(TAkData, PilotDefenceMod, 1532);
DORV_CHECK_OFFSET(TAkData, PilotEscapeMod, 1536);
DORV_CHECK_OFFSET(TAkData, Wins, 1540);
DORV_CHECK_OFFSET(TAkData, Battles, 1544);
DORV_CHECK_OFFSET(TAkData, Destroyed, 1548);
DORV_CHECK_OFFSET(TAkData, Killed, 1552);
DORV_CHECK_OFFSET(TAkData, Draws, 1556);
DORV_CHECK_OFFSET(TAkData, FrameName, 1560);
DORV_CHECK_OFFSET(TAkData, FrameEvasion, 1640);
DORV_CHECK_OFFSET(TAkData, FrameWeight, 1644);
DORV_CHECK_OFFSET(TAkData, FramePrice, 1648);
DORV_CHECK_OFFSET(TAkData, FrameMaxDurability, 1652);
DORV_CHECK_OFFSET(TAkData, FrameDurability, 1676);
DORV_CHECK_OFFSET(TAkData, FrameLevel, 1700);
DORV_CHECK_OFFSET(TAkData, Strike, 1704);
DORV_CHECK_OFFSET(TAkData, CompModel, 1752);
DORV_CHECK_OFFSET(TAkData, CompName, 1832);
DORV_CHECK_OFFSET(TAkData, DiskName, 1912);
DORV_CHECK_OFFSET(TAkData, CompNameSub, 1992);
DORV_CHECK_OFFSET(TAkData, CompProfile, 2072);
DORV_CHECK_OFFSET(TAkData, CompMasterCall, 2328);
DORV_CHECK_OFFSET(TAkData, CompTalk, 2360);
DORV_CHECK_OFFSET(TAkData, CompLevel, 2392);
DORV_CHECK_OFFSET(TAkData, CompPrice, 2396);
DORV_CHECK_OFFSET(TAkData, CompWeight, 2400);
DORV_CHECK_OFFSET(TAkData, DiskLevel, 2404);
DORV_CHECK_OFFSET(TAkData, DiskAttack, 2408);
DORV_CHECK_OFFSET(TAkData, DiskEvasion, 2412);
DORV_CHECK_OFFSET(TAkData, DiskPrice, 2416);
DORV_CHECK_OFFSET(TAkData, EngineName, 2420);
DORV_CHECK_OFFSET(TAkData, EngineWeight, 2500);
DORV_CHECK_OFFSET(TAkData, EnginePrice, 2504);
DORV_CHECK_OFFSET(TAkData, EnginePower, 2508);
DORV_CHECK_OFFSET(TAkData, ArmorName, 2512);
DORV_CHECK_OFFSET(TAkData, ArmorPlates, 2592);
DORV_CHECK_OFFSET(TAkData, ArmorUnitPrice, 2616);
DORV_CHECK_OFFSET(TAkData, ArmorUnitWeight, 2620);
DORV_CHECK_OFFSET(TAkData, SensorName, 2624);
DORV_CHECK_OFFSET(TAkData, SensorType, 2704);
DORV_CHECK_OFFSET(TAkData, SensorWeight, 2714);
DORV_CHECK_OFFSET(TAkData, SensorPrice, 2718);
DORV_CHECK_OFFSET(TAkData, SensorAttack, 2722);
DORV_CHECK_OFFSET(TAkData, SensorEvasion, 2726);
DORV_CHECK_OFFSET(TAkData, MoveName, 2730);
DORV_CHECK_OFFSET(TAkData, MoveAmount, 2810);
DORV_CHECK_OFFSET(TAkData, MoveWeight, 2814);
DORV_CHECK_OFFSET(TAkData, MovePrice, 2818);
DORV_CHECK_OFFSET(TAkData, MoveAttack, 2822);
DORV_CHECK_OFFSET(TAkData, MoveEvasion, 2826);
DORV_CHECK_OFFSET(TAkData, EscName, 2830);
DORV_CHECK_OFFSET(TAkData, EscWeight, 2910);
DORV_CHECK_OFFSET(TAkData, EscPrice, 2914);
DORV_CHECK_OFFSET(TAkData, EscRate, 2918);
DORV_CHECK_OFFSET(TAkData, WeaponSlots, 2922);
DORV_CHECK_OFFSET(TAkData, TurboName, 4362);
DORV_CHECK_OFFSET(TAkData, TurboWeight, 4442);
DORV_CHECK_OFFSET(TAkData, TurboPrice, 4446);
DORV_CHECK_OFFSET(TAkData, TurboAmount, 4450);
DORV_CHECK_OFFSET(TAkData, TurboStart, 4454);
DORV_CHECK_OFFSET(TAkData, MechanicName, 4458);
DORV_CHECK_OFFSET(TAkData, MechanicProfile, 4538);
DORV_CHECK_OFFSET(TAkData, Mctl, 4794);
DORV_CHECK_OFFSET(TAkData, MechanicLevel, 4798);
DORV_CHECK_OFFSET(TAkData, MechanicExtra, 4802);
DORV_CHECK_OFFSET(TAkData, WeaponMsg, 4806);
DORV_CHECK_OFFSET(TAkData, MsgStart, 6354);
DORV_CHECK_OFFSET(TAkData, MsgWin, 6612);
DORV_CHECK_OFFSET(TAkData, MsgLose, 6870);
DORV_CHECK_OFFSET(TAkData, MsgDraw, 7128);
DORV_CHECK_OFFSET(TAkData, MsgEscape, 7386);
DORV_CHECK_OFFSET(TAkData, MsgTurbo, 7644);
DORV_CHECK_OFFSET(TAkData, LineRightPunch, 7902);
DORV_CHECK_OFFSET(TAkData, LineLeftPunch, 8160);
DORV_CHECK_OFFSET(TAkData, LineRightKick, 8418);
DORV_CHECK_OFFSET(TAkData, LineLeftKick, 8676);
DORV_CHECK_OFFSET(TAkData, HasExtraLine, 8934);

static_assert(sizeof(TPilotInfFlags) == 28);

static_assert(sizeof(TTriggerEntry) == 48);
DORV_CHECK_OFFSET(TTriggerEntry, Extra, 32);
static_assert(sizeof(TTriggerTable) == 36876);
DORV_CHECK_OFFSET(TTriggerTable, List[1], 12288);
DORV_CHECK_OFFSET(TTriggerTable, List[2], 24576);
DORV_CHECK_OFFSET(TTriggerTable, Count, 36864);
static_assert(kTriggerBlockSize >= sizeof(TTriggerTable));
