// Both libraries carry the parts-data loader and export it under the same
// names. The editor binds each by name per library (dlopen with local
// binding, dlsym per library); each must keep its own pool, weapon count,
// name table and catalogue counts.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "LoaderFixture.h"
#include "PackedField.h"
#include "WpRecords.h"

namespace {

using loadertest::ScratchDir;
using loadertest::WeaponBytes;

// The loader's exports of one library, bound as the editor binds them.
class Library {
 public:
  explicit Library(const char* file) {
    const char* dir = std::getenv("DORV_LIB_DIR");
    path_ = std::string(dir ? dir : ".") + "/" + file;
    handle_ = dlopen(path_.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle_ == nullptr) return;
    Bind(LoadWpData, "LoadWpData");
    Bind(GetWpDataInfo, "GetWpDataInfo");
    Bind(SetWpDataInfo, "SetWpDataInfo");
    Bind(LoadFrameData, "LoadFrameData");
    Bind(UnloadWpData, "UnloadWpData");
  }
  ~Library() {
    if (handle_ != nullptr) {
      if (UnloadWpData != nullptr) UnloadWpData();
      dlclose(handle_);
    }
  }
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;

  bool Bound() const { return handle_ != nullptr && missing_.empty(); }
  std::string Problem() const { return handle_ == nullptr ? "cannot load " + path_ : "missing: " + missing_; }
  template <class Fn>
  void Bind(Fn*& fn, const char* name) {
    fn = reinterpret_cast<Fn*>(dlsym(handle_, name));
    if (fn == nullptr) missing_ += std::string(name) + " ";
  }
  void* Handle() const { return handle_; }

  int32_t (*LoadWpData)(const char*, TWpData**) = nullptr;
  int32_t (*GetWpDataInfo)(int32_t*, TWpNameTable**) = nullptr;
  int32_t (*SetWpDataInfo)(int32_t, TWpNameTable*) = nullptr;
  int32_t (*LoadFrameData)(const char*, void**) = nullptr;
  int32_t (*UnloadWpData)() = nullptr;

 private:
  std::string path_;
  void* handle_ = nullptr;
  std::string missing_;
};

std::string Weapons(const std::vector<std::string>& names) {
  std::vector<WeaponBytes> weapons;
  for (const std::string& n : names) {
    WeaponBytes w;
    w.name = n;
    weapons.push_back(w);
  }
  return loadertest::Join(weapons);
}

std::string Frames(const std::vector<std::string>& names) {
  std::string bytes;
  for (const std::string& n : names) bytes += n + std::string(14 - n.size(), ' ') + std::string(25, '0');
  return bytes;
}

TEST(TwoLibraries, KeepTheirLoadedDataApart) {
  Library ak("libvela_ak.so");
  Library wp("libvela_wp.so");
  ASSERT_TRUE(ak.Bound()) << ak.Problem();
  ASSERT_TRUE(wp.Bound()) << wp.Problem();
  EXPECT_NE(reinterpret_cast<void*>(ak.LoadWpData), reinterpret_cast<void*>(wp.LoadWpData));

  int32_t (*initWeaponBuffer)(TWpData**, TWpSelectBuffer*, TWpSelectSettings*);
  int32_t (*readPartsDocAll)(const char*, void**, void**, void**, void**, void**, void**, void**, void**, void**);
  wp.Bind(initWeaponBuffer, "InitWeaponBuffer");
  wp.Bind(readPartsDocAll, "ReadPartsDocAll");
  ASSERT_TRUE(wp.Bound()) << wp.Problem();
  EXPECT_EQ(dlsym(ak.Handle(), "InitWeaponBuffer"), nullptr);

  ScratchDir dir;
  static TWpTable wpWeapons, akWeapons;
  TCatalogTable wpFrames = {}, akFrames = {};

  // vela_wp first: a later load through vela_ak must not reach its data.
  ASSERT_EQ(wp.LoadWpData(dir.Write("wp.dat", Weapons({"Lance", "Sabre", "Rifle"})).c_str(), wpWeapons), 0);
  ASSERT_EQ(wp.LoadFrameData(dir.Write("wp.cat", Frames({"Hawk", "Kite", "Owl"})).c_str(), wpFrames.Entry), 3);
  ASSERT_EQ(ak.LoadWpData(dir.Write("ak.dat", Weapons({"Club"})).c_str(), akWeapons), 0);
  ASSERT_EQ(ak.LoadFrameData(dir.Write("ak.cat", Frames({"Crow"})).c_str(), akFrames.Entry), 1);

  int32_t wpCount = 0, akCount = 0;
  TWpNameTable* wpNames = nullptr;
  TWpNameTable* akNames = nullptr;
  wp.GetWpDataInfo(&wpCount, &wpNames);
  ak.GetWpDataInfo(&akCount, &akNames);
  EXPECT_EQ(wpCount, 3);
  EXPECT_EQ(akCount, 1);
  ASSERT_NE(wpNames, nullptr);
  ASSERT_NE(akNames, nullptr);
  EXPECT_NE(wpNames, akNames);
  EXPECT_STREQ((*wpNames)[0], "Lance");
  EXPECT_STREQ((*akNames)[0], "Club");

  // vela_wp's buffer is set up from its own count; its document reader
  // attaches lines to as many frames as its own last frame load gave.
  TWpSelectBuffer buffer;
  TWpSelectSettings settings;
  std::memset(&buffer, 0, sizeof buffer);
  ASSERT_EQ(initWeaponBuffer(wpWeapons, &buffer, &settings), 0);
  EXPECT_EQ(Field(buffer.Total), 3);
  std::string doc = dir.Write("partsdoc.dat", "Hawk          h\nKite          k\nOwl           o\n");
  void* none[kCatalogEntries] = {};
  readPartsDocAll(doc.c_str(), wpFrames.Entry, none, none, none, none, none, none, none, none);
  for (int i = 0; i < 3; ++i) EXPECT_NE(Field(static_cast<TFrameData*>(wpFrames.Entry[i])->Doc), nullptr) << i;
  EXPECT_EQ(Field(static_cast<TFrameData*>(akFrames.Entry[0])->Doc), nullptr);

  // The editor hands vela_wp's table to vela_ak before a check and later
  // unloads vela_ak's own data; vela_wp's stays as it was.
  ak.SetWpDataInfo(wpCount, wpNames);
  ak.GetWpDataInfo(&akCount, &akNames);
  EXPECT_EQ(akCount, 3);
  EXPECT_EQ(akNames, wpNames);
  ak.UnloadWpData();
  wp.GetWpDataInfo(&wpCount, &wpNames);
  EXPECT_EQ(wpCount, 3);
  EXPECT_STREQ((*wpNames)[2], "Rifle");
  EXPECT_STREQ(wpWeapons[1]->Name, "Sabre");
  EXPECT_STREQ(static_cast<TFrameData*>(wpFrames.Entry[2])->Doc, "o");
}

// The built library in a process without windows: its dialogs (the Qt ones
// where the build has Qt) cancel at once, and the filters and sorts that
// need no dialog run.
TEST(TwoLibraries, TheBuiltLibraryCancelsItsDialogsWithoutAnApplication) {
  Library wp("libvela_wp.so");
  ASSERT_TRUE(wp.Bound()) << wp.Problem();
  int32_t (*init)(TWpData**, TWpSelectBuffer*, TWpSelectSettings*) = nullptr;
  int32_t (*select)(int32_t, TWpSelectBuffer*) = nullptr;
  int32_t (*sort)(int32_t, TWpSelectBuffer*) = nullptr;
  int32_t (*distances)() = nullptr;
  wp.Bind(init, "InitWeaponBuffer");
  wp.Bind(select, "SelectWpData");
  wp.Bind(sort, "SortWpData");
  wp.Bind(distances, "DispRangeSelect");
  ASSERT_TRUE(wp.Bound()) << wp.Problem();

  ScratchDir dir;
  TWpTable table{};
  ASSERT_EQ(wp.LoadWpData(dir.Write("w.dat", Weapons({"A", "B"})).c_str(), table), 0);
  TWpSelectSettings settings{};
  TWpSelectBuffer buffer{};
  init(table, &buffer, &settings);
  EXPECT_EQ(select(wfPrice, &buffer), 1);
  EXPECT_EQ(select(wfPlace, &buffer), 1);
  EXPECT_EQ(sort(wsDamage, &buffer), 1);
  EXPECT_EQ(distances(), 2);
  EXPECT_EQ(Field(buffer.Cur), 0);
  EXPECT_EQ(select(wfHand, &buffer), 0);
  EXPECT_EQ(sort(wsName, &buffer), 0);
  EXPECT_EQ(Field(buffer.Cur), 1);
}

// Both libraries write a weapon's detail text with one piece of code: the
// design check's (vela_ak, no options bought) and the shop's (vela_wp) agree
// line for line, but for the counts line, whose labels and counts differ by
// design, and the comment the shop adds at the end.
TEST(TwoLibraries, ShowAWeaponsDetailAlike) {
  Library ak("libvela_ak.so");
  Library wp("libvela_wp.so");
  int32_t (*makeWpDetail1)(char*, TWpData**, int32_t, int32_t, int32_t, int32_t);
  int32_t (*loadWpDetail)(int32_t, char*);
  ak.Bind(makeWpDetail1, "MakeWpDetail1");
  wp.Bind(loadWpDetail, "LoadWpDetail");
  ASSERT_TRUE(ak.Bound()) << ak.Problem();
  ASSERT_TRUE(wp.Bound()) << wp.Problem();

  const std::string weapons = loadertest::SampleDir() + "/wepon.dat";
  static TWpTable akWeapons, wpWeapons;
  ASSERT_EQ(ak.LoadWpData(weapons.c_str(), akWeapons), 0);
  ASSERT_EQ(wp.LoadWpData(weapons.c_str(), wpWeapons), 0);
  int32_t count = 0;
  TWpNameTable* names = nullptr;
  wp.GetWpDataInfo(&count, &names);
  ASSERT_GT(count, 0);
  auto lines = [](const std::string& text) {
    std::vector<std::string> out;
    for (size_t pos = 0;;) {
      const size_t end = text.find("\r\n", pos);
      out.push_back(text.substr(pos, end == std::string::npos ? std::string::npos : end - pos));
      if (end == std::string::npos) return out;
      pos = end + 2;
    }
  };
  for (int32_t i = 0; i < count; ++i) {
    std::vector<char> akText(2049, '\0');
    std::vector<char> wpText(1025, '\0');
    makeWpDetail1(akText.data(), akWeapons, i, 0, 0, 0);
    loadWpDetail(i, wpText.data());
    std::vector<std::string> a = lines(akText.data());
    std::vector<std::string> w = lines(wpText.data());
    ASSERT_EQ(a.size(), w.size()) << i;
    ASSERT_GT(a.size(), 4u);
    EXPECT_EQ(a.back(), "") << i;                       // the check's text ends with a line end
    EXPECT_EQ(w.back().rfind("コメント:", 0), 0u) << i;  // the shop's with the comment
    a.back() = w.back() = "";
    a[3] = w[3] = "";  // the counts
    EXPECT_EQ(a, w) << "weapon " << i + 1;
  }
}

}  // namespace
