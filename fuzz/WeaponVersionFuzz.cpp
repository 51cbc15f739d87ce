// The weapon-data version file: LoadWeapon on a folder whose wver.$$$ holds
// the input (no weapon data, no catalogues).
#include <cstdint>
#include <cstring>
#include <string>
#include <sys/stat.h>

#include "Cp932.h"
#include "FuzzSupport.h"
#include "LibWeapon.h"
#include "VelaAk.h"

using fuzz::Require;

namespace {

// The first line as text mode reads it: up to the line feed, without CRs,
// ended by 0x1A or a zero byte.
std::string FirstLine(const uint8_t* data, size_t size) {
  std::string line;
  for (size_t i = 0; i < size && data[i] != '\n' && data[i] != 0x1A; ++i) {
    if (data[i] != '\r') line.push_back(static_cast<char>(data[i]));
  }
  return line.substr(0, line.find('\0'));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string folder = fuzz::ScratchDir() + "/version";
  mkdir(folder.c_str(), 0700);
  fuzz::WriteScratch("version/wver.$$$", data, size);

  std::memset(LibWpVersion, 0xA5, sizeof LibWpVersion);
  Require(LoadWeapon(folder.c_str()) == 1, "an existing version file is read");
  Require(fuzz::Terminated(LibWpVersion, sizeof LibWpVersion), "the version ends within its 80 bytes");
  const std::string version = LibWpVersion;
  const std::string line = FirstLine(data, size);
  Require(line.compare(0, version.size(), version) == 0, "the version is the start of the first line");
  // At most 79 bytes, one fewer when the 79th starts a two-byte character;
  // a first byte of a character left alone at the end of the line is no
  // character and is not kept.
  const bool loneLeadDropped = version.size() + 1 == line.size() && cp932::IsLeadByte(line.back()) &&
                               !cp932::IsTrailAt(line.c_str(), version.size());
  Require(version.size() == line.size() || version.size() >= 78 || loneLeadDropped,
          "the version keeps the first line up to its size");
  Require(fuzz::EndsOnWholeChar(version.c_str()), "the version ends on a whole character");
  Require(version.size() == line.size() || !cp932::IsTrailAt(line.c_str(), version.size()),
          "a long version is cut between characters");
  return 0;
}
