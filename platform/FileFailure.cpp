#include "FileFailure.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

thread_local FileFailure t_failure;

// 1048576 as "1,048,576".
std::string Grouped(uint64_t n) {
  std::string digits = std::to_string(n);
  for (size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, ",");
  return digits;
}

// The reasons an open, a read and a save share.
const char* CommonReason(int32_t error) {
  switch (error) {
    case ELOOP:
      return "シンボリックリンクが循環しているか、たどるリンクが多すぎます。";
    case ENOTDIR:
      return "パスの途中にフォルダではない名前があります。";
    case ENAMETOOLONG:
      return "パスが長すぎます。";
    case EMFILE:
    case ENFILE:
      return "開いているファイルが多すぎます。";
    case EIO:
      return "ディスクの読み書きでエラーが起きました。";
    case ENOMEM:
      return "メモリが不足しています。";
    case EISDIR:
      return "ファイルではなくフォルダです。";
    default:
      return nullptr;
  }
}

const char* ReadReason(int32_t error) {
  switch (error) {
    case ENOENT:
      return "ファイルが見つかりません。";
    case EACCES:
    case EPERM:
      return "ファイルを読む権限がありません。";
    default:
      return CommonReason(error);
  }
}

const char* WriteReason(int32_t error) {
  switch (error) {
    case ENOSPC:
      return "ディスクに空きがありません。";
    case EDQUOT:
      return "ディスクの使用量が割り当ての上限に達しています。";
    case EFBIG:
      return "ファイルの大きさの上限を超えるため、書きこめません。";
    case EACCES:
    case EPERM:
      return "書きこむ権限がありません。";
    case ENOENT:
      return "保存先のフォルダがありません。";
    case EROFS:
      return "読み取り専用のファイルシステムには書きこめません。";
    default:
      return CommonReason(error);
  }
}

// What the system calls an error it gives no reason of ours for.
std::string SystemError(int32_t error) {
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
      reason = ReadReason(f.error);
      break;
    case FileFault::WriteError:
      reason = WriteReason(f.error);
      break;
    case FileFault::NotRegular:
      return f.error == EISDIR ? "ファイルではなくフォルダです。"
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
  const std::string reason = FileFailureReason(t_failure);
  return reason.empty() ? message : message + "\r\n" + reason;
}
