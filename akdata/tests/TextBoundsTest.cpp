// Every text export writes into a caller's buffer of a fixed size that it is
// not told: whatever the design holds, the text stays inside that size, ends
// on a whole character and is zero-terminated.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DesignFixture.h"
#include "PartsData.h"
#include "TestData.h"
#include "VelaAk.h"

namespace {

constexpr size_t kGuardBytes = 256;
constexpr char kGuard = '\x5A';

// Runs `write` on a heap buffer of exactly `size` bytes, where the sanitizer
// build stops at any byte written past it, and on one followed by guard
// bytes, which every build checks. Returns the text.
std::string Bounded(size_t size, const std::function<void(char*)>& write) {
  std::unique_ptr<char[]> exact(new char[size]);
  std::memset(exact.get(), '#', size);
  write(exact.get());
  std::vector<char> guarded(size + kGuardBytes, kGuard);
  write(guarded.data());
  EXPECT_EQ(static_cast<size_t>(std::count(guarded.begin() + static_cast<long>(size), guarded.end(), kGuard)),
            kGuardBytes)
      << "written past the buffer";
  const size_t len = strnlen(guarded.data(), size);
  EXPECT_LT(len, size) << "no terminating zero inside the buffer";
  EXPECT_TRUE(fixture::IsWholeShiftJis(guarded.data(), len)) << "ends inside a character";
  EXPECT_EQ(std::string(exact.get(), strnlen(exact.get(), size)), std::string(guarded.data(), len));
  return std::string(guarded.data(), len);
}

// A text that the buffer cut: it reaches the buffer's end but for at most
// the one byte of a character that did not fit.
bool FillsTheBuffer(const std::string& text, size_t size) { return text.size() + 2 >= size; }

TEST(TextBounds, AkDetailOfTheWidestDesign) {
  for (int32_t kind = 0; kind <= 6; ++kind) {
    const std::string text = Bounded(kDetailTextSize, [&](char* buf) {
      TAkData ak = fixture::WidestDesign();
      MakeAkDetail(&ak, kind, buf);
    });
    if (kind == 2 || kind == 4) {
      EXPECT_TRUE(FillsTheBuffer(text, kDetailTextSize)) << "kind " << kind;
    }
    EXPECT_FALSE(text.empty()) << "kind " << kind;
  }
}

// A table of one record without a name, which an empty part name finds.
template <typename Record>
struct OneRecordTable {
  Record record;
  TCatalogTable table{};
  explicit OneRecordTable(const std::string& doc) {
    std::memset(&record, 0, sizeof record);
    record.Doc = const_cast<char*>(doc.c_str());
    SetCatalogEntry(table.Entry, 0, &record);
  }
};

TEST(TextBounds, PartsDetailWithLongDescriptions) {
  const std::string doc = fulldesign::Text("説明文、description. ", 1500);
  OneRecordTable<TFrameData> frames(doc);
  OneRecordTable<TEngineData> engines(doc);
  OneRecordTable<TArmorData> armors(doc);
  OneRecordTable<TCompData> comps(doc);
  OneRecordTable<TDiskData> disks(doc);
  OneRecordTable<TSenData> sensors(doc);
  OneRecordTable<TEscData> escs(doc);
  OneRecordTable<TMoveData> moves(doc);
  OneRecordTable<TTurboData> turbos(doc);
  void** tables[3][3] = {{frames.table.Entry, engines.table.Entry, armors.table.Entry},
                         {comps.table.Entry, disks.table.Entry, sensors.table.Entry},
                         {escs.table.Entry, moves.table.Entry, turbos.table.Entry}};

  // Every part bought under an empty name, so that each block takes its
  // long description.
  TAkData ak = fixture::WidestDesign();
  for (char* name : {ak.FrameName, ak.EngineName, ak.ArmorName, ak.CompModel, ak.DiskName, ak.SensorName,
                     ak.EscName, ak.MoveName, ak.TurboName}) {
    name[0] = '\0';
  }
  for (int32_t family = 0; family <= 2; ++family) {
    const std::string text = Bounded(kDetailTextSize, [&](char* buf) {
      MakePartsDetail(&ak, family, tables[family][0], tables[family][1], tables[family][2], buf);
    });
    EXPECT_TRUE(FillsTheBuffer(text, kDetailTextSize)) << "family " << family;
    EXPECT_NE(text.find("　　コメント： 説明文"), std::string::npos) << "family " << family;
  }
}

TEST(TextBounds, PilotInfWithEveryBlockAndLongTexts) {
  const std::string longText = fulldesign::Text("長い見出しheader", 1200);
  const TPilotInfFlags flags{1, 1, 1, 1, 1, 0, 0};
  const std::string text = Bounded(kDetailTextSize, [&](char* buf) {
    TAkData ak = fixture::WidestDesign();
    MakePilotInf(&flags, longText.c_str(), longText.c_str(), &ak, longText.c_str(), buf);
  });
  EXPECT_TRUE(FillsTheBuffer(text, kDetailTextSize));

  // The widest design alone, with short caller texts, fits whole.
  const std::string whole = Bounded(kDetailTextSize, [&](char* buf) {
    TAkData ak = fixture::WidestDesign();
    MakePilotInf(&flags, "条件", "見出し", &ak, "1.0", buf);
  });
  EXPECT_EQ(whole.substr(whole.size() - 78), std::string(76, '-') + "\r\n");
}

TEST(TextBounds, DigestOfOverlongTexts) {
  ScopedTempDir tmp;
  ASSERT_FALSE(tmp.Path().empty());
  // Texts of 300 bytes; the pilot's 79th and 80th bytes form one character.
  const std::string owner = "o" + fulldesign::Text("漢字", 299);
  const std::string id = fulldesign::Text("ID", 300);
  const std::string pilot = "pp" + fulldesign::Text("操縦者", 298);
  WriteBytes(tmp.File("long.dat"), "1,2\r\n\"" + owner + "\"\r\n\"" + id + "\"\r\n0\r\n\"" + pilot +
                                       "\",20,\"" + owner + "\",1,2,3,4,5,6\r\n");
  const std::string folder = tmp.Path() + "/";
  auto digest = [&](char* pilotOut, char* ownerOut, char* idOut) {
    int32_t value = 0;
    EXPECT_EQ(MakeDigest(folder.c_str(), "long.dat", &value, pilotOut, ownerOut, idOut), 0);
    EXPECT_EQ(value, 1);
  };
  // Each output checked in turn, the others in ample buffers.
  std::vector<char> a(1024), b(1024);
  EXPECT_EQ(Bounded(kDigestTextSize, [&](char* buf) { digest(buf, a.data(), b.data()); }), pilot.substr(0, 78));
  EXPECT_EQ(Bounded(kDigestTextSize, [&](char* buf) { digest(a.data(), buf, b.data()); }), owner.substr(0, 79));
  EXPECT_EQ(Bounded(kDigestTextSize, [&](char* buf) { digest(a.data(), b.data(), buf); }), id.substr(0, 79));
}

}  // namespace
