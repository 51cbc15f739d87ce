// The reasons a message about a file gives: one wording for each kind of
// failure, and a note that lasts only until the next open or save.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <thread>

#include "FileFailure.h"
#include "FileUtil.h"
#include "TestFiles.h"

namespace {

// Some of these the tests cannot cause (a read-only file system, a folder
// the process may not write: the tests run as root): their words are
// checked here, where the reason is chosen.
TEST(FileFailureTest, EachKindOfFailureHasItsOwnReason) {
  const struct {
    FileFailure failure;
    const char* reason;
  } cases[] = {
      {{FileFault::None}, ""},
      {{FileFault::OpenError, ENOENT}, "ファイルが見つかりません。"},
      {{FileFault::OpenError, EACCES}, "ファイルを読む権限がありません。"},
      {{FileFault::OpenError, ELOOP}, "シンボリックリンクが循環しているか、たどるリンクが多すぎます。"},
      {{FileFault::OpenError, ENOTDIR}, "パスの途中にフォルダではない名前があります。"},
      {{FileFault::OpenError, ENAMETOOLONG}, "パスが長すぎます。"},
      {{FileFault::OpenError, EMFILE}, "開いているファイルが多すぎます。"},
      {{FileFault::ReadError, EIO}, "ディスクの読み書きでエラーが起きました。"},
      {{FileFault::NotRegular, EISDIR}, "ファイルではなくフォルダです。"},
      {{FileFault::NotRegular, EINVAL}, "通常のファイルではありません（デバイスや名前付きパイプなど）。"},
      {{FileFault::TooLarge, EFBIG, 4194305, 4194304},
       "ファイルの大きさ（4,194,305バイト）が上限の4,194,304バイトを超えています。"},
      {{FileFault::TooLarge, EFBIG, 0, 65536}, "読んでいる間にファイルが上限の65,536バイトを超えました。"},
      {{FileFault::WriteError, ENOSPC}, "ディスクに空きがありません。"},
      {{FileFault::WriteError, EDQUOT}, "ディスクの使用量が割り当ての上限に達しています。"},
      {{FileFault::WriteError, EFBIG}, "ファイルの大きさの上限を超えるため、書きこめません。"},
      {{FileFault::WriteError, EACCES}, "書きこむ権限がありません。"},
      {{FileFault::WriteError, EPERM}, "書きこむ権限がありません。"},
      {{FileFault::WriteError, ENOENT}, "保存先のフォルダがありません。"},
      {{FileFault::WriteError, EROFS}, "読み取り専用のファイルシステムには書きこめません。"},
      {{FileFault::WriteError, EIO}, "ディスクの読み書きでエラーが起きました。"},
      {{FileFault::WriteError, EBUSY}, "システムのエラーです（EBUSY）。"},
      {{FileFault::OpenError, 9999}, "システムのエラーです（エラー番号 9999）。"},
      {{FileFault::ReadOnly, EACCES}, "ファイルが読み取り専用になっています。"},
      {{FileFault::NoData}, "ファイルの中に読みこめるデータが見つかりません。"},
      {{FileFault::EndsEarly, 0, 8, 66}, "66行のうち8行目で終わっています。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    EXPECT_EQ(FileFailureReason(c.failure), c.reason);
  }
}

// A reason added to a message explains that message's failure, never an
// earlier one: the next open clears the note, and a note is the thread's own.
TEST(FileFailureTest, TheNoteLastsUntilTheNextOpenAndBelongsToItsThread) {
  testfiles::ScopedTempDir tmp("failure");
  std::string bytes;
  EXPECT_FALSE(ReadWholeFile(tmp.File("gone").c_str(), 100, bytes));
  EXPECT_EQ(WithFileFailureReason("message"), "message\r\nファイルが見つかりません。");

  FileFailure other;
  std::thread([&] { other = LastFileFailure(); }).join();
  EXPECT_EQ(other.fault, FileFault::None);

  EXPECT_TRUE(ReadWholeFile(tmp.Write("here", "text").c_str(), 100, bytes));
  EXPECT_EQ(LastFileFailure().fault, FileFault::None);
  EXPECT_EQ(WithFileFailureReason("message"), "message");
}

}  // namespace
