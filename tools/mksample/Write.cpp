// The files of the database, byte by byte (little-endian numbers, texts
// padded with blanks to their fields, CR LF line ends).
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "Database.h"

namespace mksample {

namespace {

void Put16(std::string& out, size_t at, int32_t v) {
  out[at] = static_cast<char>(v & 0xFF);
  out[at + 1] = static_cast<char>((v >> 8) & 0xFF);
}

void Put32(std::string& out, size_t at, int32_t v) {
  uint32_t u = static_cast<uint32_t>(v);
  for (int i = 0; i < 4; ++i) out[at + static_cast<size_t>(i)] = static_cast<char>((u >> (8 * i)) & 0xFF);
}

void PutPadded(std::string& out, size_t at, size_t width, const std::string& text) {
  for (size_t i = 0; i < width; ++i) out[at + i] = i < text.size() ? text[i] : ' ';
}

void WriteFile(const std::string& path, const std::string& bytes) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) FailFile(path, std::string("cannot be created: ") + std::strerror(errno));
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  ok = std::fclose(f) == 0 && ok;
  if (!ok) FailFile(path, "cannot be written");
}

}  // namespace

std::string WeaponBytes(const Weapon& w) {
  std::string rec(180, '\0');
  // The number at offset 0 is not read: the loader numbers records by their
  // place in the file. It is left 0 here.
  PutPadded(rec, 2, 30, w.name);
  rec[32] = w.mount[0];
  rec[33] = w.mount[1];
  PutPadded(rec, 34, 18, w.attrib);
  const int32_t head[] = {w.price, w.weight, w.handUse, w.totalAmmo, w.attackCount, w.autoAmmo};
  size_t at = 52;
  for (int32_t v : head) Put16(rec, (at += 2) - 2, v);
  for (int32_t v : w.hit) Put16(rec, (at += 2) - 2, v);
  for (int32_t v : w.power) Put16(rec, (at += 2) - 2, v);
  const int32_t tail[] = {w.destruct,  w.attackDown, w.evasionDown, w.moveDown, w.computerDown,
                          w.sensorDown, w.beamCoat,  w.hitTaken,    w.armor,    w.explosion};
  for (int32_t v : tail) Put16(rec, (at += 2) - 2, v);
  PutPadded(rec, at, 60, w.comment);
  return rec;
}

std::string CatalogBytes(const CatalogFormat& format, const CatalogRecord& r) {
  std::string out;
  for (size_t c = 0; c < format.columns.size(); ++c) {
    const CatalogColumn& col = format.columns[c];
    std::string field(static_cast<size_t>(col.width), ' ');
    if (col.text) {
      PutPadded(field, 0, field.size(), r.text[c]);
    } else {
      std::string digits = std::to_string(r.number[c]);
      field.replace(field.size() - digits.size(), digits.size(), digits);
    }
    out += field;
  }
  return out;
}

std::string SelectionBytes(const Selection& s) {
  std::string img(1940, '\0');
  std::memcpy(&img[0], s.title.data(), s.title.size());
  Put32(img, 80, static_cast<int32_t>(s.indices.size()) - 1);
  std::memcpy(&img[84], s.comment.data(), s.comment.size());
  for (size_t i = 0; i < s.indices.size(); ++i) Put16(img, 340 + 2 * i, s.indices[i]);
  return img;
}

std::string TextFileBytes(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\r\n";
  return out;
}

void WriteDatabase(const Database& db, const std::string& folder) {
  if (mkdir(folder.c_str(), 0777) != 0 && errno != EEXIST)
    FailFile(folder, std::string("cannot be created: ") + std::strerror(errno));
  auto path = [&](const std::string& name) { return folder + "/" + name; };
  WriteFile(path("wver.$$$"), TextFileBytes({db.version}));
  std::string weapons;
  for (const Weapon& w : db.weapons) weapons += WeaponBytes(w);
  WriteFile(path("wepon.dat"), weapons);
  const auto& formats = CatalogFormats();
  for (size_t k = 0; k < formats.size(); ++k) {
    std::string bytes;
    for (const CatalogRecord& r : db.catalogs[k]) bytes += CatalogBytes(formats[k], r);
    WriteFile(path(formats[k].file), bytes);
  }
  WriteFile(path("partsdoc.dat"), TextFileBytes(db.partsDoc));
  for (const TextFile& t : db.triggers) WriteFile(path(t.file), TextFileBytes(t.lines));
  for (const Selection& s : db.selections) WriteFile(path(s.file), SelectionBytes(s));
  for (const TextFile& d : db.designs) WriteFile(path(d.file), TextFileBytes(d.lines));
}

}  // namespace mksample
