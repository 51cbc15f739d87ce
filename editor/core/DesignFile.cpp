/*
 * Keeps the current design's path in gData and moves designs between files and gData->Ak. A path
 * is split, made absolute and measured before either path field changes, and a file is read into a
 * separate record before it replaces the design. CheckReadDesign then works on gData->Ak in place,
 * so it belongs after a successful ReadDesignFile; it repairs fields, warns of differences and
 * ends with the price check. The re-open lists are addressed by one tag that covers both of them.
 */
#include "DesignFile.h"

#include <QFile>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

#include "Arith32.h"
#include "Captions.h"
#include "CheckReport.h"
#include "FileFailure.h"
#include "FileUtil.h"
#include "Libcom.h"
#include "Libraries.h"
#include "MessageBox.h"
#include "PageTexts.h"
#include "QtText.h"
#include "TextCodec.h"
#include "TgData.h"

namespace {

// A record field may be filled to its last byte without a terminator, so the length stops at the
// first zero or at the field's size.
std::string Field(const char* field, size_t size) { return std::string(field, strnlen(field, size)); }

template <size_t N>
std::string Field(const char (&field)[N]) {
  return Field(field, N);
}

QString PathText(const std::string& path) { return QFile::decodeName(path.c_str()); }

void Warn(const std::string& text) {
  DorvMessageBox(nullptr, text.c_str(), kCaptionWarning, MB_OK | MB_ICONEXCLAMATION);
}

// Strictly less, which leaves a byte for the terminating zero.
bool Fits(const std::string& text) { return text.size() < static_cast<size_t>(kPathSize); }

// The text must have passed Fits, as the copy has no bound of its own. Clearing the whole field
// first terminates the text and removes the rest of a longer old path.
void SetPathField(char* field, const std::string& text) {
  std::memset(field, 0, kPathSize);
  std::memcpy(field, text.data(), text.size());
}

// Where the extension of the name part starts (npos: none).
size_t ExtensionStart(const std::string& path) {
  const size_t dot = path.rfind('.');
  const size_t slash = path.rfind('/');
  // A dot before the last slash belongs to a folder: "/a.b/file" has no extension.
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return std::string::npos;
  return dot;
}

constexpr char kReadFailure[] = "機体データをファイル(%s)から読みこめません";
constexpr char kWriteFailure[] = "機体データをファイル(%s)に作成できません";
constexpr char kEndsEarly[] = "機体データのファイル(%s)が途中で切れています。";
constexpr char kMissingLines[] =
    "足りない行の項目は、空または0として開きます。続いて出るメッセージは、そのためのものかもしれません。";

// The message with the path in place of its "%s" and, when there is one, the
// reason as a line of its own.
std::string WithPath(const char* format, const std::string& path, const std::string& reason = std::string()) {
  std::string text = format;
  const size_t at = text.find("%s");
  // The path is inserted as plain text, not through printf, so a percent sign in a file name stays
  // as it is.
  if (at != std::string::npos) text.replace(at, 2, cp932::PathForMessage(path.c_str()));
  return reason.empty() ? text : text + "\r\n" + reason;
}
constexpr char kOtherVersion[] =
    "ロードしたデータの武装バージョンが現在のものと異なります。\r\n装備を全て売却した後、ＡＫデータを編集して下さい";
constexpr char kWeightHead[] =
    "以下のパーツの重量がパーツデータと異なります。\r\n「重」属性の影響と思われますので、一度売却してください。\r\n\r\n";
constexpr char kValueDiffers[] = "機体価値が計算した価格と異なります\r\nデータ： %d  計算値： %d";

}  // namespace

std::string CurrentDesignPath() { return AddBackslash(Field(gData->AkDir)) + Field(gData->AkFileName); }

std::string FolderPart(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string NamePart(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Both fields are written only after every test has passed, so a refused path leaves the old
// folder and name together.
bool SetCurrentDesignPath(const std::string& path) {
  const std::string name = NamePart(path);
  if (name.empty() || name == "." || name == "..") return false;
  std::error_code ec;
  const std::string given = FolderPart(path);
  // A bare file name has no folder part; "." makes it stand for the working folder.
  std::filesystem::path folder = std::filesystem::absolute(given.empty() ? "." : given, ec);
  if (ec) return false;
  bool climbs = false;
  // Only a path with a ".." part needs the disk to resolve it; others are tidied as text.
  for (const auto& part : folder) climbs = climbs || part == "..";
  // Dropping "x/.." by text alone would name another folder when x is a link.
  folder = climbs ? std::filesystem::weakly_canonical(folder, ec) : folder.lexically_normal();
  if (ec) return false;
  const std::string full = AddBackslash(folder.string());
  if (!Fits(full) || !Fits(name)) return false;
  SetPathField(gData->AkDir, full);
  SetPathField(gData->AkFileName, name);
  return true;
}

void WarnCannotRead(const std::string& path) { Warn(WithPath(kReadFailure, path)); }

void WarnCannotWrite(const std::string& path) { Warn(WithPath(kWriteFailure, path)); }

bool HasDatExtension(const std::string& path) {
  const size_t dot = ExtensionStart(path);
  // The four characters include the dot, so "x.dat" passes this test and "x.data" does not.
  if (dot == std::string::npos || path.size() - dot != 4) return false;
  std::string ext = path.substr(dot);
  for (char& c : ext) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return ext == ".DAT";
}

std::string WithDatExtension(const std::string& path) {
  const size_t dot = ExtensionStart(path);
  return (dot == std::string::npos ? path : path.substr(0, dot)) + ".dat";
}

QString NewDesignCaption() {
  return QStringLiteral("DORV [新規 / ") + PathText(Field(gData->AkFileName)) + QStringLiteral("]");
}

QString DesignCaption() {
  // The pilot's name is code page 932 while the file name and folder are file system bytes, so
  // each goes through its own conversion.
  return QStringLiteral("DORV [") + cp932::ToQString(Field(gData->Ak.PilotName)) + QStringLiteral(" / ") +
         PathText(Field(gData->AkFileName)) + QStringLiteral(" (") + PathText(FolderPart(CurrentDesignPath())) +
         QStringLiteral(")]");
}

int32_t ReadDesignFile(const std::string& path) {
  const auto read = std::make_unique<TAkData>();
  const int32_t result = VelaAk().LoadAkData(read.get(), path.c_str());
  // What vela_ak noted of the file it read: where a file that opens ends early.
  const FileFailure noted = LastFileFailure();
  if (result == 0) {
    std::memcpy(&gData->Ak, read.get(), sizeof(TAkData));
    // Said first: the messages that follow the open come from the missing lines.
    if (noted.fault == FileFault::EndsEarly)
      Warn(WithPath(kEndsEarly, path, FileFailureReason(noted)) + "\r\n" + kMissingLines);
  } else if (result == 2) {
    // vela_ak says nothing about a file without a design; the user who chose
    // it must learn why nothing opened.
    Warn(WithPath(kReadFailure, path, FileFailureReason({FileFault::NoData})));
  }
  return result;
}

// Flag 0 stands for the frame and flag i for weapon slot i, which is WeaponSlots[i - 1]: flag 3
// names the weapon at index 2.
std::string WeightWarning(const int32_t flags[7]) {
  std::string lines;
  const TAkData& ak = gData->Ak;
  if (flags[0] != 0) lines += "ムーバルフレーム： " + Field(ak.FrameName) + "\r\n";
  for (int32_t i = 1; i <= kWeaponSlots; ++i) {
    if (flags[i] == 0) continue;
    lines += "武装順位" + FullWidthNumber(i) + "： " + Field(ak.WeaponSlots[i - 1].Name) + "\r\n";
  }
  return lines.empty() ? std::string() : kWeightHead + lines;
}

void CheckReadDesign() {
  gData->CheckAfterLoad();
  TAkData& ak = gData->Ak;
  std::memset(ak.EditorVersion, 0, sizeof ak.EditorVersion);
  // Copies at most one byte less than the field, so the zero from the clearing above always ends
  // it.
  std::memcpy(ak.EditorVersion, gData->VersionId, strnlen(gData->VersionId, sizeof ak.EditorVersion - 1));
  for (const TAkWeapon& slot : ak.WeaponSlots) {
    // A slot without a positive price counts as empty and occupies no mount.
    if (slot.Price <= 0) continue;
    const int32_t place = PlaceCode(Field(slot.Mount).c_str());
    // Place 6 takes up both mounts 0 and 1; any other code is itself the index of its mount.
    if (place == 6) {
      ak.MountUsed[0] = 1;
      ak.MountUsed[1] = 1;
    } else {
      ak.MountUsed[place] = 1;
    }
  }
  if (Field(gData->WpVersion) != Field(ak.WeaponVersion)) Warn(kOtherVersion);
  int32_t flags[7] = {};
  // Must come before CheckAkWeight, which is given the loaded weapons to compare with.
  ShareWeaponInfo();
  VelaAk().CheckAkWeight(&ak, gData->Catalogs[ckFrame].Entry, gData->Weapons, flags);
  const std::string weights = WeightWarning(flags);
  if (!weights.empty()) Warn(weights);
  CheckDesignPrice();
}

void CheckDesignPrice() {
  TAkData& ak = gData->Ak;
  const int32_t price = VelaAk().CalkAkPrice(&ak);
  if (price == ak.Value) return;
  char text[160];
  std::snprintf(text, sizeof text, kValueDiffers, static_cast<int>(ak.Value), static_cast<int>(price));
  Warn(text);
  ak.Value = price;
  // The total follows the corrected value: a price of 1200 with 300 left gives 1500.
  ak.MoneyTotal = Add32(price, ak.MoneyLeft);
}

std::string ReopenPath(int32_t tag) {
  // With lists of 20, tag 23 is entry 3 of list 1, and tag 40 gives list 2, which is refused. A
  // negative tag is refused before its remainder is used as an index.
  const int32_t list = tag / kFileListSize, i = tag % kFileListSize;
  if (tag < 0 || list > 1) return std::string();
  return list == 0 ? Field(gData->RegistFiles[i]) : Field(gData->RecentFiles[i]);
}

int32_t ReopenTeam(int32_t tag) {
  if (tag < 0 || tag >= 2 * kFileListSize) return 0;
  // FileTeamIdx runs through both lists in one array, so the tag indexes it undivided.
  const int32_t team = gData->FileTeamIdx[tag];
  // The number is tested first because it indexes Teams; 0 tells the caller that there is no team.
  if (!IsTeamNumber(team) || gData->Teams[team].Comment[0] == '\0') return 0;
  return team;
}

std::vector<ReopenEntry> ReopenEntries() {
  std::vector<ReopenEntry> entries;
  for (int32_t list = 0; list < 2; ++list) {
    for (int32_t i = 0; i < kFileListSize; ++i) {
      const int32_t tag = list * kFileListSize + i;
      const std::string path = ReopenPath(tag);
      // Skipped entries leave gaps in the tags, since a tag is the place in the stored list and
      // not in the result.
      if (path.empty() || !FileExists(path.c_str())) continue;
      // The digest's owner texts share one buffer; only the pilot is shown.
      char pilot[80] = {};
      char owner[80] = {};
      int32_t value = 0;
      VelaAk().MakeDigest(FolderPart(path).c_str(), NamePart(path).c_str(), &value, pilot, owner, owner);
      ReopenEntry entry;
      entry.tag = tag;
      entry.path = path;
      // A design without a pilot is named by its path alone, not by a blank
      // and the path in brackets.
      entry.caption = pilot[0] == '\0' ? PathText(path)
                                       : cp932::ToQString(Field(pilot)) + QStringLiteral(" (") + PathText(path) +
                                             QStringLiteral(")");
      entries.push_back(entry);
    }
    // Added after the registered files even when none of them was listed, so the result always
    // holds one separator.
    if (list == 0) {
      ReopenEntry separator;
      separator.separator = true;
      entries.push_back(separator);
    }
  }
  return entries;
}
