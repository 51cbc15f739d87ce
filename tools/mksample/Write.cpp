// The files of the database, byte by byte (little-endian numbers, texts
// padded with blanks to their fields, CR LF line ends).
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "Database.h"
#include "LittleEndian.h"

namespace mksample {

namespace {

// Points into the string's own buffer, so PutLe16 and PutLe32 write in place; the string must
// already reach past the bytes written.
unsigned char* At(std::string& out, size_t at) { return reinterpret_cast<unsigned char*>(&out[at]); }

// Overwrites exactly `width` bytes and never grows `out`; a longer text is cut at the field's end.
void PutPadded(std::string& out, size_t at, size_t width, const std::string& text) {
  for (size_t i = 0; i < width; ++i) out[at + i] = i < text.size() ? text[i] : ' ';
}

void WriteFile(const std::string& path, const std::string& bytes) {
  // Binary mode, so the CR LF pairs and record bytes reach the disk unchanged; an existing file is
  // emptied first.
  FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) FailFile(path, std::string("cannot be created: ") + std::strerror(errno));
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // fclose stands first in the condition so that it runs even after a short write; it also reports
  // buffered bytes that fail to reach the disk.
  ok = std::fclose(f) == 0 && ok;
  if (!ok) FailFile(path, "cannot be written");
}

void MakeFolder(const std::string& folder) {
  // A folder that already exists is accepted, but only the last level is made: the parent must
  // exist.
  if (mkdir(folder.c_str(), 0777) != 0 && errno != EEXIST)
    FailFile(folder, std::string("cannot be created: ") + std::strerror(errno));
}

}  // namespace

std::string CatalogBytes(const CatalogFormat& format, const CatalogRecord& r) {
  std::string out;
  for (size_t c = 0; c < format.columns.size(); ++c) {
    const CatalogColumn& col = format.columns[c];
    std::string field(static_cast<size_t>(col.width), ' ');
    if (col.text) {
      PutPadded(field, 0, field.size(), r.text[c]);
    } else {
      // Numbers are right-aligned: 120 in a column of 4 becomes " 120". With more digits than the
      // width, the subtraction would wrap and replace would throw.
      std::string digits = std::to_string(r.number[c]);
      field.replace(field.size() - digits.size(), digits.size(), digits);
    }
    out += field;
  }
  return out;
}

std::string SelectionBytes(const Selection& s) {
  // Title from byte 0, count at 80, comment from 84, 16-bit indices from 340, which leaves room
  // for 800. Unused bytes stay zero.
  std::string img(1940, '\0');
  std::memcpy(&img[0], s.title.data(), s.title.size());
  // Stores the last position, not the count: two indices give 1, none gives -1.
  PutLe32(At(img, 80), static_cast<int32_t>(s.indices.size()) - 1);
  std::memcpy(&img[84], s.comment.data(), s.comment.size());
  for (size_t i = 0; i < s.indices.size(); ++i) PutLe16(At(img, 340 + 2 * i), static_cast<int16_t>(s.indices[i]));
  return img;
}

std::string TextFileBytes(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\r\n";
  return out;
}

void WriteDatabase(const Database& db, const std::string& folder) {
  MakeFolder(folder);
  auto path = [&](const std::string& name) { return folder + "/" + name; };
  WriteFile(path("wver.$$$"), TextFileBytes({db.version}));
  std::string weapons;
  for (const Weapon& w : db.weapons) weapons += WeaponFileBytes(w);
  WriteFile(path("wepon.dat"), weapons);
  const auto& formats = CatalogFormats();
  // Catalogues and formats are paired by position, so both must keep the same order.
  for (size_t k = 0; k < formats.size(); ++k) {
    std::string bytes;
    for (const CatalogRecord& r : db.catalogs[k]) bytes += CatalogBytes(formats[k], r);
    WriteFile(path(formats[k].file), bytes);
  }
  WriteFile(path("partsdoc.dat"), TextFileBytes(db.partsDoc));
  for (const TextFile& t : db.triggers) WriteFile(path(t.file), TextFileBytes(t.lines));
  for (const Selection& s : db.selections) WriteFile(path(s.file), SelectionBytes(s));
  // The designs have a folder of their own, so that a design chooser opened
  // on it lists designs and nothing of the game's data.
  if (!db.designs.empty()) MakeFolder(path(kDesignFolder));
  for (const TextFile& d : db.designs) WriteFile(path(kDesignFolder) + "/" + d.file, TextFileBytes(d.lines));
}

}  // namespace mksample
