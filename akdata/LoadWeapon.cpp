#include <cstring>
#include <string>

#include "Cp932.h"
#include "FileBounds.h"
#include "FileUtil.h"
#include "LibWeapon.h"
#include "LoaderState.h"
#include "PartsData.h"
#include "TextReader.h"
#include "VelaAk.h"

char LibWpVersion[kLibWpVersionSize] = {};
TCatalogTable LibCatalogs[ckCount] = {};
TWpTable LibWpTable = {};

namespace {

// The tables point into the record pool: once it is released they must not
// hand out its records any more.
void ForgetLibTables() {
  for (TCatalogTable& t : LibCatalogs) {
    for (int32_t i = 0; i < kCatalogEntries; ++i) SetCatalogEntry(t.Entry, i, nullptr);
    t.Count = 0;
  }
  for (TWpData*& w : LibWpTable) w = nullptr;
}

// Registered when the library is loaded, before any export can be called.
const bool kForgetsOnRelease = (RecordPoolReleased = &ForgetLibTables, true);

}  // namespace

int32_t LoadWeapon(const char* folder) {
  (void)kForgetsOnRelease;  // keeps the registration with this function
  std::string dir = folder != nullptr ? folder : "";
  if (dir.empty() || dir.back() != '/') dir += '/';

  LibWpVersion[0] = '\0';
  const std::string versionPath = dir + "wver.$$$";
  TextReader version;
  if (!version.Open(versionPath.c_str(), kWeaponVersionFileMaxBytes)) {
    ShowLoaderMessage(kMsgVersionOpenFailed, versionPath.c_str());
    return 0;
  }
  // One byte more than fits, so that a character cut by the read is dropped
  // whole.
  char line[kLibWpVersionSize + 1];
  if (version.ReadLine(line, sizeof line)) {
    line[std::strcspn(line, "\n")] = '\0';
    cp932::StoreText(LibWpVersion, line);
  }
  version.Close();

  for (const char* name : {"wepon.dat", "weapon.dat"}) {
    const std::string path = dir + name;
    if (DataFileExists(path.c_str())) {
      LoadWpData(path.c_str(), LibWpTable);
      break;
    }
  }

  for (int k = 0; k < ckCount; ++k) {
    const std::string path = dir + kCatalogFiles[k].file;
    LibCatalogs[k].Count = kCatalogFiles[k].load(path.c_str(), LibCatalogs[k].Entry);
  }
  return 1;
}
