/*
 * Gives the harnesses a scratch folder, file access, and checks on text fields and on the record
 * pool. An input is written to a file whose path goes to the loader under test, and what the
 * loader leaves behind is then checked; a failed Require prints its message and aborts the
 * process. The pool checks share the global RecordPool and work with byte offsets from its base,
 * where each piece is a header followed by its data. Two of them step back from a data address to
 * one header, while RequirePoolIntact follows the whole chain.
 */
#include "FuzzSupport.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Cp932.h"
#include "LoaderState.h"
#include "MessageBox.h"

namespace fuzz {

namespace {

std::string MakeScratchDir() {
  const char* tmp = std::getenv("TMPDIR");
  // A TMPDIR that is set but empty counts as unset.
  std::string base = tmp != nullptr && *tmp != '\0' ? tmp : (access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp");
  std::string templ = base + "/dorv-fuzz-XXXXXX";
  // mkdtemp replaces the six X in place, so templ itself becomes the path, and processes running
  // side by side get separate folders.
  if (mkdtemp(templ.data()) == nullptr) {
    std::perror("dorv fuzz: cannot make a scratch folder");
    std::abort();
  }
  return templ;
}

void RemoveScratchDir() {
  std::error_code ec;
  // The error_code form does not throw on a file system error, and an exception leaving an exit
  // handler would terminate the process.
  std::filesystem::remove_all(ScratchDir(), ec);
}

int32_t Silent(void*, void*, const char*, const char*, uint32_t style) {
  // The mask drops the icon and default-button bits, so the set of buttons alone picks the answer.
  switch (style & MB_TYPEMASK) {
    case MB_YESNO:
    case MB_YESNOCANCEL:
      return IDYES;
    case MB_RETRYCANCEL:
      return IDCANCEL;
    default:
      return IDOK;
  }
}

// The comma expression installs the presenter while this file's globals are initialised and then
// yields true.
const bool kSilenced = (DorvSetMessageBoxPresenter(Silent, nullptr), true);

}  // namespace

const std::string& ScratchDir() {
  // Never destroyed: the exit handler that removes the folder needs it.
  static const std::string* dir = [] {
    auto* made = new std::string(MakeScratchDir());
    // Registered inside the initialiser, so the handler is added once, and only if the folder was
    // made.
    std::atexit(RemoveScratchDir);
    return made;
  }();
  return *dir;
}

// Mode wb empties an existing file, so nothing of a longer earlier input remains. With size 0 the
// data pointer is not read and may be null. A name may contain a subfolder, which must exist
// already.
std::string WriteScratch(const char* name, const uint8_t* data, size_t size) {
  (void)kSilenced;
  std::string path = ScratchDir() + "/" + name;
  FILE* f = std::fopen(path.c_str(), "wb");
  Require(f != nullptr, "scratch file can be written");
  if (size > 0) Require(std::fwrite(data, 1, size, f) == size, "scratch file written whole");
  std::fclose(f);
  return path;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void Require(bool cond, const char* what) {
  if (cond) return;
  std::fprintf(stderr, "dorv fuzz: property broken: %s\n", what);
  std::abort();
}

bool Terminated(const char* field, size_t size) { return std::memchr(field, 0, size) != nullptr; }

// Walks from the start, because a byte such as 0x83 can be a lead byte or a second byte and only
// its position tells which. The check comes before the step, which could otherwise pass the
// terminating zero.
bool EndsOnWholeChar(const char* text) {
  size_t i = 0;
  while (text[i] != '\0') {
    if (cp932::IsLeadByte(text[i]) && text[i + 1] == '\0') return false;
    i += cp932::CharLen(text + i);
  }
  return true;
}

std::string SampleDir() {
  const char* dir = std::getenv("DORV_SAMPLE_DIR");
  std::string path = dir != nullptr && *dir != '\0' ? dir : DORV_FUZZ_SAMPLE_DIR;
  if (path.empty() || path.back() != '/') path += '/';
  return path;
}

// The range is half open: the address just past the block is outside, and so is every address
// while the pool has no block.
bool InPool(const void* p) {
  const uint8_t* b = static_cast<const uint8_t*>(p);
  return RecordPool.Base != nullptr && b >= RecordPool.Base && b < RecordPool.Base + RecordPool.Size;
}

// Takes only the start of a piece, since the header is found by stepping back from the data. With
// used 39 and a piece of 48 bytes, bytes 39 to 47 must be zero; a piece without a spare byte
// fails.
void RequireSpareZero(const void* data, size_t used) {
  Require(InPool(data), "record lies in the pool");
  const int32_t at = static_cast<int32_t>(static_cast<const uint8_t*>(data) - RecordPool.Base);
  const int32_t header = at - TMemPool::kHeaderSize;
  const int32_t padded = RecordPool.HeaderField(header, TMemPool::HdrBytes);
  Require(RecordPool.HeaderField(header, TMemPool::HdrDataOffset) == at, "record starts a pool piece");
  Require(padded > 0 && static_cast<size_t>(padded) > used, "pool piece holds the record and a spare byte");
  for (int32_t i = static_cast<int32_t>(used); i < padded; ++i) {
    Require(RecordPool.Base[at + i] == 0, "spare bytes after a pool record stay zero");
  }
}

void RequirePoolText(const char* text) {
  Require(InPool(text), "text lies in the pool");
  const int32_t at = static_cast<int32_t>(reinterpret_cast<const uint8_t*>(text) - RecordPool.Base);
  const int32_t header = at - TMemPool::kHeaderSize;
  const int32_t padded = RecordPool.HeaderField(header, TMemPool::HdrBytes);
  Require(RecordPool.HeaderField(header, TMemPool::HdrDataOffset) == at, "text starts a pool piece");
  Require(Terminated(text, static_cast<size_t>(padded)), "pool text ends within its piece");
  Require(text[padded - 1] == 0, "the spare byte of a pool piece stays zero");
}

// Checks nothing unless the pool is locked. The last offset is inclusive: a first piece with 32
// data bytes ends at kHeaderSize + 31, so the next header must lie at kHeaderSize + 32.
void RequirePoolIntact() {
  if (RecordPool.State != TMemPool::Locked) return;
  const TMemPool& pool = RecordPool;
  int32_t at = pool.Head;
  int32_t prev = -1;
  int32_t expected = 0;
  int32_t pieces = 0;
  Require(at == 0, "the free block heads the pool");
  while (at != -1) {
    Require(at == expected, "pool pieces lie back to back");
    Require(pool.HeaderField(at, TMemPool::HdrPrev) == prev, "pool header links back to its predecessor");
    const int32_t bytes = pool.HeaderField(at, TMemPool::HdrBytes);
    const int32_t data = pool.HeaderField(at, TMemPool::HdrDataOffset);
    const int32_t last = pool.HeaderField(at, TMemPool::HdrLastOffset);
    const int32_t used = pool.HeaderField(at, TMemPool::HdrUsed);
    Require(data == at + TMemPool::kHeaderSize, "pool piece data follows its header");
    Require(last - data + 1 == bytes, "pool piece size matches its extent");
    Require(used == (at == 0 ? 0 : 1), "only the first pool piece is free");
    // Bytes 22 and 23, read as a 16-bit field two bytes on.
    Require(pool.HeaderField(at + 2, TMemPool::HdrUsed) == 0, "pool header padding stays zero");
    expected = last + 1;
    prev = at;
    at = pool.HeaderField(at, TMemPool::HdrNext);
    // Every piece takes at least a header, which bounds the number of steps; a damaged size or
    // link could otherwise keep the walk going round.
    Require(++pieces <= pool.Size / TMemPool::kHeaderSize, "pool header chain ends");
  }
  // The walk must end exactly at the end of the block, with no bytes left over, and the last piece
  // visited must be the recorded tail.
  Require(expected == pool.Size, "pool pieces cover the block");
  Require(pool.Tail == prev, "pool tail is the last piece");
}

}  // namespace fuzz
