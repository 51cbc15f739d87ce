/*
 * Keeps one failure note per thread and turns it into a Japanese sentence for the player. Each new
 * note replaces the old one whole, so no errno or size of an earlier failure lingers. The sentence
 * is chosen by the kind of fault; open, read and write errors look their errno up in a table and
 * fall back to the system's own name for it.
 */
#include "FileFailure.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

thread_local FileFailure t_failure;

// 1048576 as "1,048,576".
std::string Grouped(uint64_t n) {
  std::string digits = std::to_string(n);
  // Commas go in from the right, so the places still to come do not shift: 1048576 becomes
  // 1048,576 and then 1,048,576, while 999 stays as it is.
  for (size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, ",");
  return digits;
}

// The reasons of our own for the system's errors: how a failed open or read
// says it, and how a failed save says it (null: as the open says it).
struct ErrorWords {
  int error;
  const char* read;
  const char* write;
};

const ErrorWords kErrorWords[] = {
    {ENOENT, "ファイルが見つかりません。", "保存先のフォルダがありません。"},
    {EACCES, "ファイルを読む権限がありません。", "書きこむ権限がありません。"},
    {EPERM, "ファイルを読む権限がありません。", "書きこむ権限がありません。"},
    {ENOSPC, nullptr, "ディスクに空きがありません。"},
    {EDQUOT, nullptr, "ディスクの使用量が割り当ての上限に達しています。"},
    {EFBIG, nullptr, "ファイルの大きさの上限を超えるため、書きこめません。"},
    {EROFS, nullptr, "読み取り専用のファイルシステムには書きこめません。"},
    {ELOOP, "シンボリックリンクが循環しているか、たどるリンクが多すぎます。", nullptr},
    {ENOTDIR, "パスの途中にフォルダではない名前があります。", nullptr},
    {ENAMETOOLONG, "パスが長すぎます。", nullptr},
    {EMFILE, "開いているファイルが多すぎます。", nullptr},
    {ENFILE, "開いているファイルが多すぎます。", nullptr},
    {EIO, "ディスクの読み書きでエラーが起きました。", nullptr},
    {ENOMEM, "メモリが不足しています。", nullptr},
    {EISDIR, "ファイルではなくフォルダです。", nullptr},
};

const char* ErrorReason(int32_t error, bool writing) {
  for (const ErrorWords& words : kErrorWords) {
    if (words.error != error) continue;
    // EIO during a save has no text for writing and takes the one for reading. ENOSPC during a
    // read has neither, and the null sends FileFailureReason to SystemError.
    return writing && words.write != nullptr ? words.write : words.read;
  }
  return nullptr;
}

// What the system calls an error it gives no reason of ours for.
std::string SystemError(int32_t error) {
  // Gives the symbolic name, such as ENOSPC, or null for a number the C library does not know,
  // which is then shown as digits.
  const char* name = strerrorname_np(error);
  return name != nullptr ? "システムのエラーです（" + std::string(name) + "）。"
                         : "システムのエラーです（エラー番号 " + std::to_string(error) + "）。";
}

}  // namespace

FileFailure LastFileFailure() { return t_failure; }

void NoteFileFailure(FileFault fault, int32_t error, uint64_t size, uint64_t bound) {
  t_failure = FileFailure{fault, error, size, bound};
}

void ClearFileFailure() { t_failure = FileFailure(); }

std::string FileFailureReason(const FileFailure& f) {
  const char* reason = nullptr;
  switch (f.fault) {
    case FileFault::None:
      return std::string();
    case FileFault::OpenError:
    case FileFault::ReadError:
      reason = ErrorReason(f.error, false);
      break;
    case FileFault::WriteError:
      reason = ErrorReason(f.error, true);
      break;
    case FileFault::NotRegular:
      // The table has a reading text for EISDIR, so no null reaches the returned string.
      return f.error == EISDIR ? ErrorReason(EISDIR, false)
                               : "通常のファイルではありません（デバイスや名前付きパイプなど）。";
    case FileFault::TooLarge:
      return f.size == 0 ? "読んでいる間にファイルが上限の" + Grouped(f.bound) + "バイトを超えました。"
                         : "ファイルの大きさ（" + Grouped(f.size) + "バイト）が上限の" + Grouped(f.bound) +
                               "バイトを超えています。";
    case FileFault::ReadOnly:
      return "ファイルが読み取り専用になっています。";
    case FileFault::NoData:
      return "ファイルの中に読みこめるデータが見つかりません。";
    case FileFault::EndsEarly:
      return std::to_string(f.bound) + "行のうち" + std::to_string(f.size) + "行目で終わっています。";
  }
  return reason != nullptr ? reason : SystemError(f.error);
}

std::string WithFileFailureReason(const std::string& message) {
  // Reading the note does not clear it, so a second message would give the same reason.
  const std::string reason = FileFailureReason(t_failure);
  return reason.empty() ? message : message + "\r\n" + reason;
}
