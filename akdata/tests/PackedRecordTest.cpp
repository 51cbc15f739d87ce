// The AK data record is packed: the editor may hold it at any address, so
// every export that takes one works the same wherever it lies.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "DesignFixture.h"
#include "PartsData.h"
#include "TestData.h"
#include "VelaAk.h"

namespace {

// What an export made of a design: its result, any text it wrote, and the
// record as it left it.
struct Outcome {
  int32_t result;
  std::string text;
  std::string record;
};

// The name marks the failing export in the test output. run gets the record at the address under
// test and puts whatever else the call produced into the string, so that it is compared too.
struct PackedCase {
  const char* what;
  std::function<int32_t(TAkData*, std::string&)> run;
};

// Catalogue and weapon tables with no records.
void* g_noRecords[kCatalogEntries] = {};
TWpData* g_noWeapons[kMaxWeapons] = {};

std::string Text(const std::vector<char>& buf) { return std::string(buf.data(), strnlen(buf.data(), buf.size())); }

std::vector<PackedCase> Cases(const std::string& dir) {
  std::vector<PackedCase> cases = {
      {"CalcAkParam", [](TAkData* ak, std::string&) { return CalcAkParam(ak); }},
      {"CalkAkPrice", [](TAkData* ak, std::string&) { return CalkAkPrice(ak); }},
      {"CheckMustItem", [](TAkData* ak, std::string&) { return CheckMustItem(ak); }},
      {"CalcWpRespMove",
       [](TAkData* ak, std::string& text) {
         // Both arrays start at zero and all seven pairs go into the text, so entries the call
         // leaves alone still compare equal between runs.
         int32_t reactions[7] = {}, moves[7] = {};
         const int32_t n = CalcWpRespMove(ak, reactions, moves);
         for (int i = 0; i < 7; ++i) text += std::to_string(reactions[i]) + "/" + std::to_string(moves[i]) + " ";
         return n;
       }},
      {"CheckAkWeight",
       [](TAkData* ak, std::string& text) {
         int32_t flags[7] = {};
         const int32_t r = CheckAkWeight(ak, g_noRecords, g_noWeapons, flags);
         for (int32_t f : flags) text += std::to_string(f);
         return r;
       }},
      {"CheckAkData2",
       [](TAkData* ak, std::string& text) {
         std::vector<char> buf(kCheckReportSize);
         void** t = g_noRecords;
         const int32_t r = CheckAkData2(ak, "", t, t, t, t, t, t, t, t, t, g_noWeapons, buf.data());
         text = Text(buf);
         return r;
       }},
      {"MakePilotInf",
       [](TAkData* ak, std::string& text) {
         const TPilotInfFlags flags = {1, 1, 1, 1, 1, 0, 0};
         std::vector<char> buf(kDetailTextSize);
         const int32_t r = MakePilotInf(&flags, "条件", "見出し", ak, "1.00", buf.data());
         text = Text(buf);
         return r;
       }},
      {"SaveAkData and LoadAkData",
       [dir](TAkData* ak, std::string& text) {
         const std::string path = dir + "/packed.dat";
         int32_t r = SaveAkData(ak, path.c_str());
         text = ReadBytes(path);
         // Both results share one number: a save of 1 and a load of 0 give 10, the reverse gives
         // 1. The load goes into the same record, which RunAt then keeps for comparison.
         r = r * 10 + LoadAkData(ak, path.c_str());
         return r;
       }},
  };
  for (int32_t kind = 0; kind <= 6; ++kind) {
    // kind is captured by value, as the loop variable is gone by the time the case runs.
    cases.push_back({"MakeAkDetail", [kind](TAkData* ak, std::string& text) {
                       std::vector<char> buf(kDetailTextSize);
                       const int32_t r = MakeAkDetail(ak, kind, buf.data());
                       text = Text(buf);
                       return r;
                     }});
  }
  for (int32_t family = 0; family <= 2; ++family) {
    cases.push_back({"MakePartsDetail", [family](TAkData* ak, std::string& text) {
                       std::vector<char> buf(kDetailTextSize);
                       void** t = g_noRecords;
                       const int32_t r = MakePartsDetail(ak, family, t, t, t, buf.data());
                       text = Text(buf);
                       return r;
                     }});
  }
  return cases;
}

Outcome RunAt(const PackedCase& c, size_t offset) {
  // The extra bytes in front push the record to the wanted offset, and its last byte is the last
  // of the storage.
  std::vector<char> storage(sizeof(TAkData) + offset);
  auto* ak = reinterpret_cast<TAkData*>(storage.data() + offset);
  const TAkData design = fixture::FilledDesign();
  // Each run starts from a fresh copy of the design, so changes made by one export never reach the
  // next.
  std::memcpy(static_cast<void*>(ak), &design, sizeof design);
  Outcome out;
  out.result = c.run(ak, out.text);
  // Taken after the call, so fields the export writes are included; the explicit length keeps zero
  // bytes in the string.
  out.record.assign(storage.data() + offset, sizeof(TAkData));
  return out;
}

TEST(PackedRecord, EveryExportWorksOnADesignAtAnyAddress) {
  ScopedTempDir tmp;
  // With an empty path the save case would write to /packed.dat in the root folder.
  ASSERT_FALSE(tmp.Path().empty());
  for (const PackedCase& c : Cases(tmp.Path())) {
    const Outcome aligned = RunAt(c, 0);
    // Offsets 1 to 3 cover the addresses off a four-byte boundary; 4 would be back on one.
    for (size_t offset = 1; offset < 4; ++offset) {
      const Outcome moved = RunAt(c, offset);
      EXPECT_EQ(moved.result, aligned.result) << c.what << " at offset " << offset;
      EXPECT_EQ(moved.text, aligned.text) << c.what << " at offset " << offset;
      // Compared through a bool, so a mismatch does not print the whole binary record.
      EXPECT_TRUE(moved.record == aligned.record) << c.what << " at offset " << offset;
    }
  }
}

}  // namespace
