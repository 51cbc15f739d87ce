// What the settings library's tests share: the editor's data module as the
// editor hands it over (every byte the library must leave alone filled with a
// pattern, the settings with values a user could have), vela_ak loaded as the
// editor loads it, and the byte regions of the fields each export may change.
#pragma once

#include <stdlib.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "QtTestHarness.h"
#include "TgData.h"
#include "VelaAkLibrary.h"

// A stretch of the data module's bytes.
struct Region {
  size_t offset;
  size_t size;
};

template <typename T>
Region RegionOf(const TgData& d, const T& field) {
  return Region{static_cast<size_t>(reinterpret_cast<const char*>(&field) - reinterpret_cast<const char*>(&d)),
                sizeof(T)};
}

// The fields ConfigureDorv may change: all but TeamInfIdx of what the editor
// expects it to change.
inline std::vector<Region> SettingsRegions(const TgData& d) {
  std::vector<Region> r = {RegionOf(d, d.CrInitial),   RegionOf(d, d.CrMax),      RegionOf(d, d.Resolution),
                           RegionOf(d, d.MsgColumns),  RegionOf(d, d.ExtIndex),   RegionOf(d, d.FixDialog),
                           RegionOf(d, d.WpOriginal),  RegionOf(d, d.WpOutRange), RegionOf(d, d.ChrConvert),
                           RegionOf(d, d.DispSplash),  RegionOf(d, d.Teams[0].AkDir), RegionOf(d, d.Teams[0].WpDir),
                           RegionOf(d, d.RegistFiles)};
  for (int32_t team = 1; team < kTeamCount; ++team) r.push_back(RegionOf(d, d.Teams[team]));
  for (int32_t i = 0; i < kFileListSize; ++i) r.push_back(RegionOf(d, d.FileTeamIdx[i]));
  return r;
}

// The fields SelectAkFile may change.
inline std::vector<Region> ChooserRegions(const TgData& d) {
  return {RegionOf(d, d.AkDir), RegionOf(d, d.AkFileName), RegionOf(d, d.ExtIndex)};
}

inline std::string SampleDir() {
  const char* dir = getenv("DORV_SAMPLE_DIR");
  return dir != nullptr ? dir : "";
}

// Every folder of the sample database that holds *.dat files (the designs
// may lie in the database's own folder or in a folder of their own).
inline std::vector<QString> FoldersWithDatFiles() {
  std::vector<QString> folders;
  QDirIterator it(QString::fromStdString(SampleDir()), {QStringLiteral("*.dat")}, QDir::Files,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString folder = QFileInfo(it.next()).absolutePath();
    if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
  }
  std::sort(folders.begin(), folders.end());
  return folders;
}

// The folder of the sample design that passes the check.
inline QString SampleDesignFolder() {
  QDirIterator it(QString::fromStdString(SampleDir()), {QStringLiteral("ok.dat")}, QDir::Files,
                  QDirIterator::Subdirectories);
  return it.hasNext() ? QFileInfo(it.next()).absolutePath() : QString();
}

inline void PutText(char* field, size_t size, const char* text) {
  std::memset(field, 0, size);
  std::strncpy(field, text, size - 1);
}
template <size_t N>
void PutText(char (&field)[N], const char* text) {
  PutText(field, N, text);
}

class ConfTest : public ScriptedQtTest {
 protected:
  ConfTest() {
    std::string error;
    EXPECT_TRUE(ak_.Load(DORV_LIBRARY_DIR "/libvela_ak.so", error)) << error;
    // Every byte gets a pattern, so that a write the library must not make
    // shows; then the settings get values a user could have.
    std::memset(static_cast<void*>(data_.get()), 0xA5, sizeof(TgData));
    TgData& d = *data_;
    d.RcVer = nullptr;
    d.CrInitial = 2000;
    d.CrMax = 99999;
    d.Resolution = 3;
    d.MsgColumns = 31;
    d.ExtIndex = 0;
    d.TeamInfIdx = 2;
    d.FixDialog = false;
    d.WpOriginal = false;
    d.WpOutRange = false;
    d.ChrConvert = false;
    d.DispSplash = true;
    d.SplashShowing = true;
    std::memset(d.Teams, 0, sizeof d.Teams);
    const QByteArray designs = QFile::encodeName(SampleDesignFolder());
    const QByteArray database = QFile::encodeName(QString::fromStdString(SampleDir()));
    PutText(d.Teams[0].Comment, "ネット指定なし");
    for (int32_t team = 0; team < kTeamCount; ++team) {
      PutText(d.Teams[team].AkDir, designs.constData());
      PutText(d.Teams[team].WpDir, database.constData());
    }
    PutText(d.Teams[1].Comment, "第一ネット");
    PutText(d.Teams[1].Owner, "オーナー一");
    PutText(d.Teams[1].ID, "ID-0001");
    PutText(d.Teams[1].Name, "登録一");
    PutText(d.Teams[1].Profile, "第一ネットのオーナー。");
    PutText(d.Teams[2].Comment, "第二ネット");
    std::memset(d.RegistFiles, 0, sizeof d.RegistFiles);
    PutText(d.RegistFiles[0], (designs + "/ok.dat").constData());
    PutText(d.RegistFiles[1], (designs + "/oldver.dat").constData());
    for (int32_t i = 0; i < kFileListSize; ++i) d.FileTeamIdx[i] = 0;
    d.FileTeamIdx[0] = 1;
    d.FileTeamIdx[1] = 2;
    PutText(d.AkDir, designs.constData());
    PutText(d.AkFileName, "ok.dat");
    gdata_ = data_.get();
  }

  ~ConfTest() override { data_->RcVer = nullptr; }

  TgData& Data() { return *data_; }
  TgData** Handle() { return &gdata_; }

  std::vector<uint8_t> Bytes() const {
    const auto* p = reinterpret_cast<const uint8_t*>(data_.get());
    return std::vector<uint8_t>(p, p + sizeof(TgData));
  }

  // Every byte outside `allowed` is as in `before`; reports the first that
  // is not.
  ::testing::AssertionResult SameOutside(const std::vector<uint8_t>& before, const std::vector<Region>& allowed) {
    const std::vector<uint8_t> after = Bytes();
    std::vector<bool> skip(after.size(), false);
    for (const Region& r : allowed) {
      for (size_t i = r.offset; i < r.offset + r.size; ++i) skip[i] = true;
    }
    for (size_t i = 0; i < after.size(); ++i) {
      if (!skip[i] && after[i] != before[i]) {
        return ::testing::AssertionFailure() << "byte " << i << " of the data module changed";
      }
    }
    return ::testing::AssertionSuccess();
  }

  VelaAkLibrary ak_;

 private:
  std::unique_ptr<TgData> data_ = std::make_unique<TgData>();
  TgData* gdata_ = nullptr;
};
