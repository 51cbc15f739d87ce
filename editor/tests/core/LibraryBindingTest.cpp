/*
 * Loads shared libraries through the editor's import tables and checks that each function called
 * reaches the right export, that a failed load binds nothing and names the cause, and that
 * libraries with equal export names stay apart. The stub libraries answer with a number that
 * identifies the export, so the calls can pass nulls. One test tries the real libraries and skips
 * while they are incomplete; the last covers the tables shared by the whole program, which it must
 * leave unbound.
 */
#include <gtest/gtest.h>

#include <string>

#include "FileUtil.h"
#include "Libraries.h"
#include "VelaAkLibrary.h"
#include "VelaWpLibrary.h"

namespace {

const std::string kFixtures = DORV_FIXTURE_DIR;

TEST(LibraryBinding, EveryImportOfVelaAkReachesItsExport) {
  VelaAkLibrary ak;
  std::string error;
  ASSERT_TRUE(ak.Load(kFixtures + "/libstub_ak_one.so", error)) << error;
  EXPECT_TRUE(ak.IsLoaded());
  // The number tells which export answered, so two imports bound to each other's names would show
  // here although both pointers are set.
  EXPECT_EQ(ak.LoadAkData(nullptr, nullptr), 100);
  EXPECT_EQ(ak.CalkAkPrice(nullptr), 103);
  EXPECT_EQ(ak.UnloadTrigger(), 110);
  EXPECT_EQ(ak.CheckAkData2(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                            nullptr, nullptr, nullptr, nullptr),
            111);
  EXPECT_EQ(ak.SetWpDataInfo(0, nullptr), 112);
  EXPECT_EQ(ak.CnvHan2Zen(nullptr, nullptr), 116);
  ak.Unload();
  EXPECT_FALSE(ak.IsLoaded());
  // Unload must also clear the pointers, or a later call would jump into a library that is gone.
  EXPECT_EQ(ak.LoadAkData, nullptr);
}

TEST(LibraryBinding, EveryImportOfVelaWpReachesItsExport) {
  VelaWpLibrary wp;
  std::string error;
  ASSERT_TRUE(wp.Load(kFixtures + "/libstub_wp.so", error)) << error;
  EXPECT_EQ(wp.LoadWpDetail(0, nullptr), 400);
  EXPECT_EQ(wp.ReadPartsDocAll(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                               nullptr),
            412);
  EXPECT_EQ(wp.LoadWpData(nullptr, nullptr), 413);
  EXPECT_EQ(wp.LoadTurboData(nullptr, nullptr), 423);
  EXPECT_EQ(wp.UnloadWpData(), 424);
}

TEST(LibraryBinding, LibrariesExportingTheSameNamesKeepTheirOwn) {
  // Local binding: the second library's names never replace the first's.
  VelaAkLibrary one, two;
  std::string error;
  ASSERT_TRUE(one.Load(kFixtures + "/libstub_ak_one.so", error)) << error;
  ASSERT_TRUE(two.Load(kFixtures + "/libstub_ak_two.so", error)) << error;
  // The first library is asked only after the second is loaded: if the later names had replaced
  // the earlier ones, this would give 212.
  EXPECT_EQ(one.SetWpDataInfo(0, nullptr), 112);
  EXPECT_EQ(two.SetWpDataInfo(0, nullptr), 212);
}

TEST(LibraryBinding, AMissingExportOrLibraryIsNamed) {
  VelaAkLibrary ak;
  std::string error;
  EXPECT_FALSE(ak.Load(kFixtures + "/libstub_ak_lacking.so", error));
  // The message has to name both the function and the file, since either alone does not say which
  // library to replace.
  EXPECT_NE(error.find("CheckAkData2"), std::string::npos) << error;
  EXPECT_NE(error.find("libstub_ak_lacking.so"), std::string::npos) << error;
  EXPECT_FALSE(ak.IsLoaded());
  EXPECT_EQ(ak.LoadAkData, nullptr);  // nothing half-bound

  EXPECT_FALSE(ak.Load(kFixtures + "/libno_such_library.so", error));
  EXPECT_NE(error.find("libno_such_library.so"), std::string::npos) << error;

  // A library that is loaded fine but is the wrong one for the table.
  VelaWpLibrary wp;
  // This file binds to the other table in the tests above, so the failure comes from the missing
  // names, not from loading.
  EXPECT_FALSE(wp.Load(kFixtures + "/libstub_ak_one.so", error));
  EXPECT_NE(error.find("LoadWpDetail"), std::string::npos) << error;
}

// The deliverables themselves, once they export what the editor imports.
TEST(LibraryBinding, TheBuiltLibrariesBindAndKeepTheirStatesApart) {
  const std::string akPath = DORV_LIBRARY_DIR "/libvela_ak.so";
  const std::string wpPath = DORV_LIBRARY_DIR "/libvela_wp.so";
  VelaAkLibrary ak;
  VelaWpLibrary wp;
  std::string error;
  ASSERT_TRUE(FileExists(akPath.c_str())) << akPath;
  if (!ak.Load(akPath, error)) {
    // Only a message saying that something is missing leads to a skip. A library that is there but
    // fails to load for another reason fails the test.
    ASSERT_NE(error.find("がありません"), std::string::npos) << "libvela_ak.so does not load: " << error;
    GTEST_SKIP() << "libvela_ak.so does not export every import of the editor yet";
  }
  // A missing vela_wp skips, whereas a missing vela_ak fails above.
  if (!FileExists(wpPath.c_str())) GTEST_SKIP() << "libvela_wp.so is not built yet";
  if (!wp.Load(wpPath, error)) {
    ASSERT_NE(error.find("がありません"), std::string::npos) << "libvela_wp.so does not load: " << error;
    GTEST_SKIP() << "libvela_wp.so does not export every import of the editor yet";
  }

  // vela_ak's weapon count is set; vela_wp's copy of the loader keeps its own.
  static TWpNameTable names;
  EXPECT_EQ(ak.SetWpDataInfo(5, &names), 0);
  // Starting at -1 shows that the 0 expected below was written by the call.
  int32_t count = -1;
  TWpNameTable* table = nullptr;
  EXPECT_EQ(wp.GetWpDataInfo(&count, &table), 0);
  EXPECT_EQ(count, 0);
  // If both libraries shared one set of globals, this would be the address just given to vela_ak,
  // and the count would be 5.
  EXPECT_NE(table, &names);
}

}  // namespace

namespace {

// The program's own tables: all three bound, or none.
TEST(ProcessLibraries, AllThreeBindOrTheStartStopsNamingWhatIsMissing) {
  const std::string ak = kFixtures + "/libstub_ak_one.so";
  const std::string wp = kFixtures + "/libstub_wp.so";
  std::string error;
  // From here the three tables are bound, so the first failing call below starts from a working
  // set, not from an empty one.
  ASSERT_TRUE(BindLibraries(ak, wp, kFixtures + "/libstub_conf.so", error)) << error;
  EXPECT_EQ(VelaAk().CalkAkPrice(nullptr), 103);
  EXPECT_EQ(VelaWp().UnloadWpData(), 424);
  EXPECT_EQ(DorvConf().ConfigureDorv(nullptr, nullptr), 501);
  EXPECT_EQ(DorvConf().SelectAkFile(nullptr, nullptr), 502);
  EXPECT_EQ(DorvConf().DispAkDetail(nullptr, nullptr, nullptr), 503);

  const struct {
    std::string conf;
    const char* named;
  } failures[] = {{kFixtures + "/libstub_conf_lacking.so", "DispAkDetail"},
                  {kFixtures + "/libdorv_conf_missing.so", "libdorv_conf_missing.so"}};
  // The first two libraries are good in both cases and only the third fails. The two must still
  // end up unbound, including what the successful call before had bound.
  for (const auto& f : failures) {
    EXPECT_FALSE(BindLibraries(ak, wp, f.conf, error));
    EXPECT_NE(error.find(f.named), std::string::npos) << error;
    EXPECT_FALSE(VelaAk().IsLoaded());
    EXPECT_FALSE(VelaWp().IsLoaded());
    EXPECT_FALSE(DorvConf().IsLoaded());
  }
  // The tables belong to the process and outlive this test, so they are released for whichever
  // test runs next, even when an expectation in the loop did not hold.
  UnbindLibraries();
}

}  // namespace
