// The exported interface of vela_ak: flat C functions over the records of
// Records.h, 32-bit integers and caller-owned buffers. Output buffers come
// without lengths; each export writes at most what its caller gives:
// 2049 bytes for the detail and pilot texts, 4096 for the check report, 80
// for each digest text.
#pragma once

#include <cstdint>

#include "PartsData.h"
#include "Records.h"

#define VELA_AK_API extern "C" __attribute__((visibility("default")))

// Buffer sizes of the callers.
constexpr int kDetailTextSize = 2049;
constexpr int kCheckReportSize = 4096;
constexpr int kDigestTextSize = 80;

// AK data file.
VELA_AK_API int32_t LoadAkData(TAkData* ak, const char* path);
VELA_AK_API int32_t SaveAkData(TAkData* ak, const char* path);

// Parameters, weight and price.
VELA_AK_API int32_t CalcAkParam(TAkData* ak);
VELA_AK_API int32_t CalkAkPrice(TAkData* ak);
VELA_AK_API int32_t CalcHakuhei(const char* attrib, int32_t reaction);
VELA_AK_API int32_t GetMctl2Dex(int32_t mctl);
VELA_AK_API int32_t CalcWpWeight(TAkWeapon* slot);
VELA_AK_API int32_t CalcWpRespMove(TAkData* ak, int32_t* reactions, int32_t* movements);

// Half-width and full-width text.
VELA_AK_API int32_t CnvHan2Zen(const char* source, char* dest);
VELA_AK_API int32_t CnvZen2Han(const char* source, char* dest);
VELA_AK_API int32_t CnvNameStr(const char* source, int32_t width, char* dest);

// Trigger word lists.
VELA_AK_API int32_t LoadTrigger(const char* pilotPath, const char* compPath, const char* ownerPath,
                                TTriggerTable** out);
VELA_AK_API int32_t UnloadTrigger();

// Checks.
VELA_AK_API int32_t CheckMustItem(TAkData* ak);
VELA_AK_API int32_t CheckAkWeight(TAkData* ak, void** frames, TWpData** weapons, int32_t* flags);
VELA_AK_API int32_t LoadWeapon(const char* folder);
VELA_AK_API int32_t CheckAkData(TAkData* ak, char* report);
VELA_AK_API int32_t CheckAkData2(TAkData* ak, const char* weaponVersion, void** frames, void** engines,
                                 void** armors, void** comps, void** disks, void** sensors, void** moves,
                                 void** escs, void** turbos, TWpData** weapons, char* report);

// Texts.
// Both append to the text already in `text`; only the low byte of each option
// flag counts.
VELA_AK_API int32_t MakeWpDetail1(char* text, TWpData** weapons, int32_t index, int32_t autoFire, int32_t powerUp,
                                  int32_t plus);
VELA_AK_API int32_t MakeWpDetail2(char* text, TAkWeapon* slot, int32_t autoFire, int32_t powerUp, int32_t plus);
VELA_AK_API int32_t MakeDigest(const char* folder, const char* fileName, int32_t* value, char* pilotName,
                               char* ownerName, char* ownerId);
VELA_AK_API int32_t MakeAkDetail(TAkData* ak, int32_t kind, char* text);
VELA_AK_API int32_t MakePartsDetail(TAkData* ak, int32_t family, void** table1, void** table2, void** table3,
                                    char* text);
VELA_AK_API int32_t MakePilotInf(const TPilotInfFlags* flags, const char* condition, const char* header,
                                 TAkData* ak, const char* version, char* text);
