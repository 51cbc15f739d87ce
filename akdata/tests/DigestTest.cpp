/*
 * Runs MakeDigest on design files and compares its result and four outputs with what the files
 * hold. The files come from SaveAkData, from stored samples, or from bytes written into a
 * temporary folder. On the samples LoadAkData serves as a second reader to compare with. The
 * outputs start as marks, which tells an output that was skipped from one that was written.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "AkText.h"
#include "DesignFixture.h"
#include "LoaderFixture.h"
#include "TestData.h"
#include "VelaAk.h"

namespace {

// The four outputs of a digest, each set to a mark before the call.
struct Digest {
  // The handwritten files hold other values, so finding this one after a call means the number was
  // not written, even where a file holds 0 or a negative value.
  int32_t value = -12345678;
  char pilot[kDigestTextSize] = "pilot untouched";
  char owner[kDigestTextSize] = "owner untouched";
  char id[kDigestTextSize] = "id untouched";
};

class MakeDigestTest : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running; with an empty path Folder() would be
  // "/", the root.
  void SetUp() override { ASSERT_FALSE(tmp_.Path().empty()); }

  // The folder as the editor passes it, ending with the separator.
  std::string Folder() const { return tmp_.Path() + "/"; }

  // Writes to the same design.dat on each call, so a loop over cases needs WriteBytes to replace
  // what the case before left.
  int32_t DigestOf(const std::string& bytes, Digest& d) {
    WriteBytes(tmp_.File("design.dat"), bytes);
    return MakeDigest(Folder().c_str(), "design.dat", &d.value, d.pilot, d.owner, d.id);
  }

  ScopedTempDir tmp_;
};

TEST_F(MakeDigestTest, FileWrittenBySaveAkData) {
  TAkData ak = fixture::FilledDesign();
  fixture::Set(ak.OwnerTalk, "ですわ");
  ASSERT_EQ(SaveAkData(&ak, tmp_.File("sample.dat").c_str()), 0);
  Digest d;
  EXPECT_EQ(MakeDigest(Folder().c_str(), "sample.dat", &d.value, d.pilot, d.owner, d.id), 0);
  EXPECT_EQ(d.value, 9000);
  // The owner name comes with its talk word, as the file stores it.
  EXPECT_STREQ(d.owner, "鈴木一郎(ですわ)");
  EXPECT_STREQ(d.id, "abc-12");
  EXPECT_STREQ(d.pilot, "ケイ・ハヤセ");
}

TEST(MakeDigest, SampleDesignsAgreeWithTheReader) {
  ASSERT_FALSE(loadertest::SampleDir().empty());
  const std::string folder = loadertest::SampleDir() + "/designs/";
  std::vector<std::string> names;
  // Whatever lies in the folder becomes a case, so a file added there must load with LoadAkData.
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  ASSERT_FALSE(names.empty());
  for (const std::string& file : names) {
    const char* name = file.c_str();
    TAkData ak;
    ASSERT_EQ(LoadAkData(&ak, (folder + name).c_str()), 0) << name;
    Digest d;
    EXPECT_EQ(MakeDigest(folder.c_str(), name, &d.value, d.pilot, d.owner, d.id), 0) << name;
    // The unary plus passes a temporary copy, so EXPECT_EQ binds no reference to the field inside
    // the record.
    EXPECT_EQ(d.value, +ak.Value) << name;
    const std::string talk = FieldText(ak.OwnerTalk);
    EXPECT_EQ(d.owner, FieldText(ak.OwnerName) + (talk.empty() ? "" : "(" + talk + ")")) << name;
    EXPECT_EQ(d.id, FieldText(ak.OwnerId)) << name;
    EXPECT_EQ(d.pilot, FieldText(ak.PilotName)) << name;
  }
  Digest ok;
  // The loop shows only that two readers agree; these fixed texts also catch a mistake both would
  // share.
  ASSERT_EQ(MakeDigest(folder.c_str(), "ok.dat", &ok.value, ok.pilot, ok.owner, ok.id), 0);
  EXPECT_STREQ(ok.owner, "山田重工(成金)");
  EXPECT_STREQ(ok.id, "OWN-0042");
  EXPECT_STREQ(ok.pilot, "風間　隼人");
}

TEST_F(MakeDigestTest, FixtureFileWithFullWidthNames) {
  Digest d;
  EXPECT_EQ(DigestOf(ReadBytes(TestDataPath("full.dat")), d), 0);
  EXPECT_EQ(d.value, 12345);
  // Seven whole names take 70 bytes in the two-byte code page and four more characters make 78;
  // the next would need 80, one more than the 79 that fit.
  EXPECT_STREQ(d.pilot, "操縦者一郎操縦者一郎操縦者一郎操縦者一郎操縦者一郎操縦者一郎操縦者一郎操縦者一");
  EXPECT_STREQ(d.id, "ID-0042-ID-0042-ID-0042-ID-0042-ID-0042-ID-0042-ID-0042-ID-0042-ID-0042-ID-0042");
  // 79 bytes of name and its talk word: cut to the 79 bytes the buffer holds.
  EXPECT_STREQ(d.owner, "オーナー名義ｵｰﾅｰオーナー名義ｵｰﾅｰオーナー名義ｵｰﾅｰオーナー名義ｵｰﾅｰオーナー名義ｵｰﾅ");
}

TEST_F(MakeDigestTest, FilesAsTheyComeBack) {
  // The header is the first line starting with two numbers, and its first number is the value.
  // Empty lines and lines such as abc,def are passed over, but a line of blanks ends the search
  // with -1. Once the header is read the result is 0, and texts the file lacks keep their marks.
  // The \x1A literal is closed before 1,2 because a hex escape would take in the digit after it.
  struct Case {
    const char* name;
    std::string bytes;
    int32_t result;
    int32_t value;
    const char* owner;
    const char* id;
    const char* pilot;
  } const cases[] = {
      {"junk and blank lines before the header",
       "\r\n\r\n# exported by hand\r\nabc,def\r\n-x\r\n1000,-50\r\n\"オーナー(ですわ)\"\r\n\"ID-1\"\r\n0\r\n"
       "\"P\",20,\"男\",1,2,3,4,5,6\r\n",
       0, 1000, "オーナー(ですわ)", "ID-1", "P"},
      {"a value of 0", "0,100\r\n\"O\"\r\n\"I\"\r\n0\r\n\"P\"\r\n", 0, 0, "O", "I", "P"},
      {"a negative value", "-250,100\r\n\"O\"\r\n\"I\"\r\n0\r\n\"P\"\r\n", 0, -250, "O", "I", "P"},
      {"a text running over a line end (hand edit)", "5,5\r\n\"オー\r\nナー\"\r\n\"I\"\r\n0\r\n\"P\"\r\n", 0, 5,
       "オーナー", "I", "P"},
      {"no line end at all after the header", "7,7", 0, 7, "owner untouched", "id untouched", "pilot untouched"},
      {"lines missing after the owner", "7,7\r\n\"O\"\r\n", 0, 7, "O", "id untouched", "pilot untouched"},
      {"lines missing after the ID", "7,7\r\n\"O\"\r\n\"I\"\r\n0\r\n", 0, 7, "O", "I", "pilot untouched"},
      {"an empty file", "", -1, -12345678, "owner untouched", "id untouched", "pilot untouched"},
      {"one number on the header line", "12\r\n\"O\"\r\n", -1, -12345678, "owner untouched", "id untouched",
       "pilot untouched"},
      {"a line of blanks before the header", "   \r\n1,2\r\n\"O\"\r\n", -1, -12345678, "owner untouched",
       "id untouched", "pilot untouched"},
      {"no line with numbers", "abc\r\n\"O\"\r\n", -1, -12345678, "owner untouched", "id untouched",
       "pilot untouched"},
      {"the end-of-file byte before the header", "\x1A" "1,2\r\n\"O\"\r\n", -1, -12345678, "owner untouched",
       "id untouched", "pilot untouched"},
  };
  for (const Case& c : cases) {
    Digest d;
    EXPECT_EQ(DigestOf(c.bytes, d), c.result) << c.name;
    EXPECT_EQ(d.value, c.value) << c.name;
    EXPECT_STREQ(d.owner, c.owner) << c.name;
    EXPECT_STREQ(d.id, c.id) << c.name;
    EXPECT_STREQ(d.pilot, c.pilot) << c.name;
  }
}

TEST_F(MakeDigestTest, OwnerNameAndIdInOneBuffer) {
  WriteBytes(tmp_.File("design.dat"), "1,2\r\n\"Owner\"\r\n\"ID\"\r\n0\r\n\"P\"\r\n");
  Digest d;
  // The owner and the ID share a buffer, so the expected "ID" holds only while MakeDigest stores
  // the owner first and the ID after it.
  EXPECT_EQ(MakeDigest(Folder().c_str(), "design.dat", &d.value, d.pilot, d.owner, d.owner), 0);
  EXPECT_STREQ(d.owner, "ID");
}

TEST_F(MakeDigestTest, MissingFile) {
  Digest d;
  EXPECT_EQ(MakeDigest(Folder().c_str(), "none.dat", &d.value, d.pilot, d.owner, d.id), -1);
  EXPECT_EQ(MakeDigest("/nonexistent-folder/", "none.dat", &d.value, d.pilot, d.owner, d.id), -1);
  // An empty name leaves the folder as the path. Some systems let a folder be opened for reading
  // and fail only at the read, so this differs from a missing file.
  EXPECT_EQ(MakeDigest(Folder().c_str(), "", &d.value, d.pilot, d.owner, d.id), -1) << "the folder itself";
  EXPECT_EQ(d.value, -12345678);
  EXPECT_STREQ(d.owner, "owner untouched");
  EXPECT_STREQ(d.id, "id untouched");
  EXPECT_STREQ(d.pilot, "pilot untouched");
}

TEST_F(MakeDigestTest, FolderAndNameJoinAsTheyStand) {
  ASSERT_EQ(std::system(("mkdir -p '" + tmp_.File("team 1") + "'").c_str()), 0);
  WriteBytes(tmp_.File("team 1/ak one.dat"), "3,4\r\n\"O\"\r\n");
  Digest d;
  EXPECT_EQ(MakeDigest((tmp_.File("team 1") + "/").c_str(), "ak one.dat", &d.value, d.pilot, d.owner, d.id), 0);
  EXPECT_EQ(d.value, 3);
  EXPECT_STREQ(d.owner, "O");
}

}  // namespace
