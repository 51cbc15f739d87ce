/*
 * Carries weapon lists between selection files, the ring of lists in gData->WpSelBuf and the
 * quick-load fields of gData. Loading reads a file into gData->WpSelFile, makes a new list from it
 * and then notes the file's name and path; saving fills a copy of that image and puts it into
 * gData only once it is written. The noted path later tells ShopImageIsFile whether the image
 * belongs to a given file. Reads and writes clear the noted failure first, so a warning gives the
 * reason of the call that just failed.
 */
#include "SelectionFiles.h"

#include <fnmatch.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "Captions.h"
#include "Cp932.h"
#include "FileFailure.h"
#include "FileUtil.h"
#include "Libraries.h"
#include "MessageBox.h"
#include "TextCodec.h"
#include "TeamData.h"
#include "TgData.h"
#include "WeaponShop.h"

namespace {

// The file the shop's image was last loaded from or saved as, for the data
// module it belongs to.
struct {
  // Compared with gData, so a path noted under one data module does not count for another.
  const TgData* owner = nullptr;
  std::string path;
} shopImageSource;

// One spelling per file, so that the same file named two ways compares equal.
std::string SamePath(const std::string& path) {
  std::error_code error;
  // The weak form also accepts a path whose last parts do not exist yet. If resolving fails, "."
  // and ".." are still folded by text alone, so "/a/x/../b.wpn" becomes "/a/b.wpn".
  const std::filesystem::path canonical = std::filesystem::weakly_canonical(path, error);
  return error ? std::filesystem::path(path).lexically_normal().native() : canonical.native();
}

void NoteShopImageSource(const std::string& path) {
  shopImageSource.owner = gData;
  shopImageSource.path = SamePath(path);
}

// A file name into a path field; a name that does not fit is not stored
// (cut, it would name another file).
void StoreName(char (&field)[kPathSize], const std::string& name) {
  // At least one byte stays free for the closing zero. A refused name leaves the field's old
  // content in place.
  if (name.size() >= static_cast<size_t>(kPathSize)) return;
  std::memset(field, 0, kPathSize);
  std::memcpy(field, name.data(), name.size());
}

int32_t FileLength(const TWpSelectFile& image) {
  // Adding one in 64 bits cannot overflow, even for the largest 32-bit count. A stored -1 gives 0,
  // and anything past the table is held to kMaxWeapons.
  const int64_t countMinusOne = image.CountMinusOne;
  return static_cast<int32_t>(std::clamp<int64_t>(countMinusOne + 1, 0, kMaxWeapons));
}

// Marks per weapon index; an index outside the table has none.
class IndexMarks {
 public:
  int Get(int16_t index) const { return Valid(index) ? marks_[static_cast<size_t>(index)] : 0; }
  void Set(int16_t index, int value) {
    if (Valid(index)) marks_[static_cast<size_t>(index)] = value;
  }
  void Add(int16_t index) {
    if (Valid(index)) ++marks_[static_cast<size_t>(index)];
  }

 private:
  static bool Valid(int16_t index) { return index >= 0 && index < kMaxWeapons; }
  int marks_[kMaxWeapons] = {};
};

std::string Folded(const std::string& s) {
  std::string t = s;
  for (char& c : t) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return t;
}

bool FileNameOrder(const TSelectionFileRow& a, const TSelectionFileRow& b) {
  const std::string fa = Folded(a.Name);
  const std::string fb = Folded(b.Name);
  // Names that differ only in case are ordered by their bytes, "A.wpn" before "a.wpn", so two
  // different names never tie.
  return fa != fb ? fa < fb : a.Name < b.Name;
}

std::string ShownPath(const std::string& path) { return cp932::PathForMessage(path.c_str()); }

// A file that opened but is no selection of the loaded weapons has no reason
// noted; one that could not be read says why.
void WarnNotRead(void* owner, const std::string& path) {
  const std::string text = WithFileFailureReason(
      "武装選択ファイルを読みこめませんでした。壊れているか、いま読みこんでいる武装データにない武装を含みます。\r\n" +
      ShownPath(path));
  DorvMessageBox(owner, text.c_str(), kCaptionWarning, MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace

std::string SelectionFileDir() { return TeamDataDir(gData->TeamInfIdx); }

std::string FileNamePart(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool IsBareFileName(const std::string& name) {
  return name.find('/') == std::string::npos && name != "." && name != "..";
}

bool FitsMask(const std::string& name, const std::string& mask) {
  // FNM_PERIOD is not given, so a leading "*" also matches names that begin with a dot.
  return fnmatch(mask.c_str(), name.c_str(), FNM_CASEFOLD) == 0;
}

std::vector<TSelectionFileRow> ListSelectionFiles(const std::string& dir, const std::string& mask) {
  std::vector<TSelectionFileRow> rows;
  std::error_code error;
  std::filesystem::directory_iterator entries(dir, error);
  if (error) return rows;
  for (const auto& entry : entries) {
    const std::string name = entry.path().filename().native();
    std::error_code kindError;
    // The test follows symbolic links, so a link to a file is listed. An entry whose kind cannot
    // be found out counts as no file and is skipped.
    if (!entry.is_regular_file(kindError) || !FitsMask(name, mask)) continue;
    TSelectionFileRow row;
    row.Name = name;
    TWpSelectFile image = {};
    // The two are joined without a separator, so dir has to end in "/". A refused file still gets
    // its row, with the defaults for title and count.
    row.Readable = ReadSelectionFile(dir + name, image);
    if (row.Readable) {
      row.Title = cp932::FieldText(image.Title);
      row.Count = FileLength(image);
    }
    rows.push_back(std::move(row));
  }
  std::sort(rows.begin(), rows.end(), FileNameOrder);
  return rows;
}

// Nothing noted before the library's call stands for its failure.
bool ReadSelectionFile(const std::string& path, TWpSelectFile& image) {
  ClearFileFailure();
  return VelaWp().LoadWpSelectData(path.c_str(), &image) == 0;
}

bool WriteSelectionFile(const std::string& path, const TWpSelectFile& image) {
  ClearFileFailure();
  return VelaWp().SaveWpSelectData(path.c_str(), &image) == 0;
}

bool RegisteredFileExists(int32_t place) {
  if (place < 0 || place >= kQuickLoadPlaces || gData->WpFileNames[place][0] == '\0') return false;
  const std::string path = SelectionFileDir() + cp932::FieldText(gData->WpFileNames[place], kPathSize);
  return DataFileExists(path.c_str());
}

bool KeepRegisteredFile(int32_t place) {
  if (place < 0 || place >= kQuickLoadPlaces) return false;
  if (RegisteredFileExists(place)) return true;
  // The range test above has to come first, since clearing a place outside the table would write
  // past the arrays.
  std::memset(gData->WpFileNames[place], 0, kPathSize);
  std::memset(gData->WpFileTitles[place], 0, kPathSize);
  return false;
}

void RegisterSelectionFile(int32_t place, const std::string& name, const std::string& title) {
  if (place < 0 || place >= kQuickLoadPlaces || name.empty() || name.size() >= static_cast<size_t>(kPathSize) ||
      !IsBareFileName(name)) {
    return;
  }
  // Title and name are written only after every test has passed, so a refused call leaves the old
  // pair together.
  cp932::StoreField(gData->WpFileTitles[place], kPathSize, title.c_str(), title.size());
  StoreName(gData->WpFileNames[place], name);
}

int32_t MakeListFromFile(TWpSelectBuffer& buffer, const TWpSelectFile& image, TSelectionUse use) {
  // The source list and its length are taken before NextSelectList makes another list current.
  const int32_t from = buffer.Cur;
  const int32_t fromLength = ListLength(buffer, from);
  const int32_t fileLength = FileLength(image);
  const int32_t to = NextSelectList(buffer);
  int32_t n = 0;
  IndexMarks marks;
  switch (use) {
    case suOpen:
      for (int32_t i = 0; i < fileLength; ++i) buffer.List[to][n++] = image.Index[i];
      break;
    case suOr:
      // Only the current list's weapons are marked, so repeats within the file pass: current 3, 5
      // and file 5, 7, 7 give 3, 5, 7, 7.
      for (int32_t i = 0; i < fromLength; ++i) {
        const int16_t index = buffer.List[from][i];
        buffer.List[to][n++] = index;
        marks.Set(index, 1);
      }
      for (int32_t i = 0; i < fileLength && n < kMaxWeapons; ++i) {
        const int16_t index = image.Index[i];
        if (marks.Get(index) == 0) buffer.List[to][n++] = index;
      }
      break;
    case suAnd:
      // Set, unlike Add, leaves a weapon repeated in the current list at 1, so a mark of 2 means
      // exactly one entry in the file. Current 3, 5, 5, 7 and file 5, 7, 7 leave marks 1, 2 and 3
      // for weapons 3, 5 and 7, and the new list is 5, 5.
      for (int32_t i = 0; i < fromLength; ++i) marks.Set(buffer.List[from][i], 1);
      for (int32_t i = 0; i < fileLength; ++i) marks.Add(image.Index[i]);
      for (int32_t i = 0; i < fromLength; ++i) {
        const int16_t index = buffer.List[from][i];
        if (marks.Get(index) == 2) buffer.List[to][n++] = index;
      }
      break;
  }
  buffer.ListCount[to] = static_cast<int16_t>(n);
  return n;
}

void StoreListInFile(const TWpSelectBuffer& buffer, TWpSelectFile& image) {
  const int32_t cur = buffer.Cur;
  const int32_t length = ListLength(buffer, cur);
  std::memcpy(image.Index, buffer.List[cur], sizeof(int16_t) * static_cast<size_t>(length));
  // The file holds the length less one, while the buffer's ListCount holds the length itself; an
  // empty list is stored as -1, which FileLength reads back as 0.
  image.CountMinusOne = length - 1;
}

bool LoadSelectionIntoList(void* owner, const std::string& path, TSelectionUse use) {
  // Reading straight into the shared image relies on a refused file leaving it untouched; list,
  // name and noted path then stay as they were too.
  if (!ReadSelectionFile(path, gData->WpSelFile)) {
    WarnNotRead(owner, path);
    return false;
  }
  MakeListFromFile(gData->WpSelBuf, gData->WpSelFile, use);
  StoreName(gData->WpSelFileName, FileNamePart(path));
  NoteShopImageSource(path);
  return true;
}

bool SaveListAsSelectionFile(void* owner, const std::string& path) {
  // Starting from the held image carries its title and comment into the new file.
  TWpSelectFile image = gData->WpSelFile;
  StoreListInFile(gData->WpSelBuf, image);
  if (!WriteSelectionFile(path, image)) {
    WarnNotWritten(owner, path);
    return false;
  }
  gData->WpSelFile = image;
  StoreName(gData->WpSelFileName, FileNamePart(path));
  NoteShopImageSource(path);
  return true;
}

bool ShopImageIsFile(const std::string& path) {
  // Before the first load or save the noted path is empty and nothing matches.
  return shopImageSource.owner == gData && !shopImageSource.path.empty() && shopImageSource.path == SamePath(path);
}

bool WriteListFile(void* owner, const std::string& path, int32_t (*write)(const char*, TWpSelectBuffer*)) {
  ClearFileFailure();
  // The writer reports success as 0.
  if (write(path.c_str(), &gData->WpSelBuf) == 0) return true;
  WarnNotWritten(owner, path);
  return false;
}

void WarnNotWritten(void* owner, const std::string& path) {
  // The reason is the one last noted, so this must run before another read or write clears it.
  const std::string text = WithFileFailureReason("ファイルを保存できませんでした。\r\n" + ShownPath(path));
  DorvMessageBox(owner, text.c_str(), kCaptionWarning, MB_OK | MB_ICONEXCLAMATION);
}
