#include "FirstRun.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "Captions.h"
#include "MessageBox.h"
#include "ModulePath.h"
#include "RegistryKeys.h"
#include "TRegIniFile.h"
#include "TextCodec.h"
#include "TgData.h"

using cp932::PathForMessage;

namespace fs = std::filesystem;

namespace {

// Team 0's folders, as the settings name them (the data module reads them
// under kTeamAkSection and kTeamWeaponSection).
constexpr char kTeamZero[] = "0000";

// Copies every file of from into to, keeping the tree; a file already in to
// stays as it is.
bool CopyWithoutOverwriting(const fs::path& from, const fs::path& to, std::string& error) {
  std::error_code ec;
  fs::create_directories(to, ec);
  if (ec) {
    error = "フォルダを作成できません: " + PathForMessage(to.c_str());
    return false;
  }
  for (fs::recursive_directory_iterator it(from, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path target = to / fs::relative(it->path(), from, ec);
    if (ec) break;
    if (it->is_directory(ec)) {
      fs::create_directories(target, ec);
    } else if (!fs::exists(target, ec)) {
      fs::copy_file(it->path(), target, fs::copy_options::skip_existing, ec);
    }
    if (ec) {
      error = "サンプルデータをコピーできません: " + PathForMessage(target.c_str());
      return false;
    }
  }
  if (ec) {
    error = "サンプルデータを読み込めません: " + PathForMessage(from.c_str());
    return false;
  }
  return true;
}

}  // namespace

void PrepareSettings() {
  std::string reason;
  if (TRegIniFile::FileUnusable(&reason)) {
    TRegIniFile::LeaveFileAlone(true);
    const std::string text = "設定ファイル(" + PathForMessage(TRegIniFile::FileName().c_str()) +
                             ")は設定のファイルとして使えません。\r\n" + reason +
                             "\r\nこのファイルは読みこまず、書きかえもしません。今回は既定の設定で起動します。"
                             "武装データのフォルダは、このあとあらためて指定してください。";
    DorvMessageBox(nullptr, text.c_str(), kCaptionWarning, MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  std::string error;
  if (!ProvideSampleDatabase(error)) DorvMessageBox(nullptr, error.c_str(), kCaptionWarning, MB_OK | MB_ICONEXCLAMATION);
}

std::string BundledSampleDir() { return ProgramDir() + "/../sample"; }

std::string UserSampleDir() {
  const char* data = std::getenv("XDG_DATA_HOME");
  std::string base;
  if (data != nullptr && data[0] == '/') {
    base = data;
  } else {
    const char* home = std::getenv("HOME");
    base = std::string(home != nullptr ? home : "") + "/.local/share";
  }
  return base + "/dorv/sample";
}

bool ProvideSampleDatabase(std::string& error) {
  TRegIniFile reg(kDataKey);
  if (!reg.ReadPath(kTeamWeaponSection, kTeamZero, "").empty()) return true;
  std::error_code ec;
  const fs::path bundled = fs::weakly_canonical(BundledSampleDir(), ec);
  if (ec || !fs::is_directory(bundled, ec)) return true;

  const std::string copy = UserSampleDir();
  const std::string designs = copy + "/designs";
  if (designs.size() >= static_cast<size_t>(kPathSize)) {
    error = "データフォルダのパスが長すぎます: " + PathForMessage(copy.c_str());
    return false;
  }
  if (!CopyWithoutOverwriting(bundled, copy, error)) return false;

  // Stored before the settings are loaded, so that every team without
  // folders of its own takes these, as it takes team 0's at every start.
  reg.WritePath(kTeamWeaponSection, kTeamZero, copy);
  if (reg.ReadPath(kTeamAkSection, kTeamZero, "").empty()) reg.WritePath(kTeamAkSection, kTeamZero, designs);
  // A folder name the settings cannot hold is not written: the copy would
  // be made again at every start and never used.
  if (!reg.Refused().empty()) {
    error = "設定に保存できないフォルダ名です: " + PathForMessage(copy.c_str());
    return false;
  }
  if (!reg.Flush()) {
    error = "設定を保存できません: " + PathForMessage(TRegIniFile::FileName().c_str());
    return false;
  }
  return true;
}
