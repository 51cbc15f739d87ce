// The mount places of a design's weapon slots: the slot's Mount text and its
// code (TMountPlace). Inline, so that the editor, which binds vela_ak by name
// and links none of its code, reads the texts exactly as the library does.
#pragma once

#include <cstdint>
#include <cstring>

#include "Records.h"

// Mount texts by code: the six single places, then both hands.
inline const char* const kMountPlaceNames[mpBothHands + 1] = {"右手", "左手", "右腕", "左腕", "右肩", "左肩", "両手"};

// Mount-place code of a Mount text: 0 to 5 for the single places, 6 for
// anything else (a weapon held in both hands).
inline int32_t MountCode(const char* text) {
  for (int32_t code = mpRightHand; code < mpBothHands; ++code) {
    if (std::strcmp(text, kMountPlaceNames[code]) == 0) return code;
  }
  return mpBothHands;
}

// Mount text of a code; codes outside 0..6 give an empty text.
inline const char* MountPlaceName(int32_t code) {
  return code >= mpRightHand && code <= mpBothHands ? kMountPlaceNames[code] : "";
}
