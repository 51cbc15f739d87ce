#include <string>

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
  if (!ReadWeaponVersionLine(versionPath.c_str(), LibWpVersion, sizeof LibWpVersion)) {
    ShowLoaderMessage(kMsgVersionOpenFailed, versionPath.c_str());
    return 0;
  }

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
