// A weapon record as the weapon data file holds it (180 bytes, numbers signed
// 16-bit little-endian, texts padded with blanks), built field by field. The
// libraries only read the file; the sample database tool and the tests that
// make weapon data write it through this one writer.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "LittleEndian.h"

struct WeaponFileRecord {
  int32_t no = 0;        // the loader numbers records by their place and never reads this
  std::string name;      // up to 30 bytes
  std::string mount;     // the mount kanji (肩 腕 手 無), 2 bytes; a test may give any bytes
  std::string attrib;    // up to 18 bytes
  std::string comment;   // up to 60 bytes
  int32_t price = 0, weight = 0, handUse = 0, totalAmmo = 0, attackCount = 0, autoAmmo = 0;
  std::array<int32_t, 9> hit{}, power{};
  int32_t destruct = 0, attackDown = 0, evasionDown = 0, moveDown = 0, computerDown = 0, sensorDown = 0;
  int32_t beamCoat = 0, hitTaken = 0, armor = 0, explosion = 0;
};

constexpr size_t kWeaponFileRecordSize = 180;

// The record's bytes, fields in file order; a text longer than its field is
// cut, a number keeps its low 16 bits.
inline std::string WeaponFileBytes(const WeaponFileRecord& w) {
  std::string rec(kWeaponFileRecordSize, '\0');
  size_t at = 0;
  auto number = [&](int32_t v) {
    PutLe16(reinterpret_cast<unsigned char*>(&rec[at]), static_cast<int16_t>(v));
    at += 2;
  };
  auto text = [&](const std::string& t, size_t width) {
    for (size_t i = 0; i < width; ++i) rec[at + i] = i < t.size() ? t[i] : ' ';
    at += width;
  };
  number(w.no);
  text(w.name, 30);
  for (size_t i = 0; i < 2; ++i) rec[at + i] = i < w.mount.size() ? w.mount[i] : '\0';
  at += 2;
  text(w.attrib, 18);
  for (int32_t v : {w.price, w.weight, w.handUse, w.totalAmmo, w.attackCount, w.autoAmmo}) number(v);
  for (int32_t v : w.hit) number(v);
  for (int32_t v : w.power) number(v);
  for (int32_t v : {w.destruct, w.attackDown, w.evasionDown, w.moveDown, w.computerDown, w.sensorDown, w.beamCoat,
                    w.hitTaken, w.armor, w.explosion})
    number(v);
  text(w.comment, 60);
  return rec;
}
