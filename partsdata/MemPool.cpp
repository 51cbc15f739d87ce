#include "MemPool.h"

#include <cstdlib>
#include <cstring>

// Under AddressSanitizer the block is poisoned except for the pieces handed
// out, so that a reader writing past a record into the next piece's header
// is caught at the write instead of corrupting the pool silently (the block is
// one heap allocation, which the sanitizer would otherwise see as a whole).
// Only the header accessors touch the headers; they are not instrumented.
#ifdef DORV_POOL_POISON
#include <sanitizer/asan_interface.h>
#define POOL_POISON(p, n) ASAN_POISON_MEMORY_REGION((p), (n))
#define POOL_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION((p), (n))
#define POOL_HEADER_ACCESS __attribute__((no_sanitize_address))
#else
#define POOL_POISON(p, n) ((void)(p), (void)(n))
#define POOL_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

TMemPool::~TMemPool() { Release(); }

#ifdef DORV_POOL_POISON
// The header bytes are copied through a local: the little-endian helpers may
// be compiled apart from these uninstrumented accessors (without inlining),
// and must not touch the poisoned headers themselves.
POOL_HEADER_ACCESS int32_t TMemPool::HeaderField(int32_t header, int32_t field) const {
  const uint8_t* p = Base + header + field;
  unsigned char bytes[4] = {};
  for (int i = 0; i < (field == HdrUsed ? 2 : 4); ++i) bytes[i] = p[i];
  // Used is 16 bits wide and never negative.
  return field == HdrUsed ? static_cast<uint16_t>(GetLe16(bytes)) : GetLe32(bytes);
}

POOL_HEADER_ACCESS void TMemPool::SetHeaderField(int32_t header, int32_t field, int32_t value) {
  uint8_t* p = Base + header + field;
  unsigned char bytes[4];
  // Used is written with the header's two zero bytes after it: the block is
  // not zero-filled beforehand.
  PutLe32(bytes, field == HdrUsed ? value & 0xFFFF : value);
  for (int i = 0; i < 4; ++i) p[i] = bytes[i];
}
#endif

int16_t TMemPool::Create(uint32_t size) {
  // A held block would be lost for good with its handle overwritten.
  Release();
  int64_t blockSize = static_cast<int64_t>(size) + 64 - size % 32;
  // Not zeroed here: Alloc zeroes each piece it hands out.
  Handle = blockSize <= INT32_MAX ? std::malloc(static_cast<size_t>(blockSize)) : nullptr;
  State = Handle != nullptr ? Allocated : Failed;
  Size = blockSize <= INT32_MAX ? static_cast<int32_t>(blockSize) : 0;
  Head = Tail = Cursor = FreeBlock = -1;
  Base = nullptr;
  return State;
}

int32_t TMemPool::Lock() {
  if (Handle == nullptr || State != Allocated) return 0;
  Base = static_cast<uint8_t*>(Handle);
  POOL_POISON(Base, static_cast<size_t>(Size));
  SetHeaderField(0, HdrNext, -1);
  SetHeaderField(0, HdrPrev, -1);
  SetHeaderField(0, HdrBytes, Size - kHeaderSize);
  SetHeaderField(0, HdrDataOffset, kHeaderSize);
  SetHeaderField(0, HdrLastOffset, Size - 1);
  SetHeaderField(0, HdrUsed, 0);
  Head = Tail = FreeBlock = 0;
  State = Locked;
  return 1;
}

int32_t TMemPool::SkipUsed() {
  while (Cursor != -1 && HeaderField(Cursor, HdrUsed) == 1) Cursor = HeaderField(Cursor, HdrPrev);
  return Cursor;
}

void TMemPool::LinkUsed(int32_t header) {
  int32_t pred = -1;
  int32_t at = FreeBlock;
  while (at != -1 && at < header) {
    pred = at;
    at = HeaderField(at, HdrNext);
  }
  if (at == -1) {
    SetHeaderField(header, HdrNext, -1);
    Tail = header;
  } else {
    SetHeaderField(at, HdrPrev, header);
    SetHeaderField(header, HdrNext, at);
  }
  SetHeaderField(header, HdrPrev, pred);
  if (pred == -1) {
    Head = header;
  } else {
    SetHeaderField(pred, HdrNext, header);
  }
}

int32_t TMemPool::Alloc(uint32_t wanted) {
  if (State != Locked) return -1;
  // Nothing larger than the block can fit; refusing it here also keeps the
  // padding below from wrapping around.
  if (wanted > static_cast<uint32_t>(Size)) return -1;
  const int32_t n = static_cast<int32_t>(wanted + 4 - wanted % 4);
  const int32_t need = n + kHeaderSize;

  Cursor = FreeBlock;
  for (;;) {
    if (Cursor == -1) return -1;
    if (SkipUsed() == -1) {
      FreeBlock = -1;
      return -1;
    }
    if (HeaderField(Cursor, HdrBytes) >= need) break;
    Cursor = HeaderField(Cursor, HdrPrev);
  }

  FreeBlock = Cursor;
  const int32_t freeHeader = Cursor;
  const int32_t last = HeaderField(freeHeader, HdrLastOffset);
  const int32_t header = last - need + 1;
  LinkUsed(header);
  SetHeaderField(header, HdrBytes, n);
  SetHeaderField(header, HdrDataOffset, last - n + 1);
  SetHeaderField(header, HdrLastOffset, last);
  SetHeaderField(header, HdrUsed, 1);
  SetHeaderField(freeHeader, HdrLastOffset, last - need);
  SetHeaderField(freeHeader, HdrBytes, HeaderField(freeHeader, HdrBytes) - need);
  POOL_UNPOISON(Base + header + kHeaderSize, static_cast<size_t>(n));
  std::memset(Base + header + kHeaderSize, 0, static_cast<size_t>(n));
  return header + kHeaderSize;
}

void TMemPool::Release() {
  // Unlocking heap memory is a no-op; Allocated and Locked blocks are freed.
  if (State != Empty && State != Failed) {
    POOL_UNPOISON(Handle, static_cast<size_t>(Size));
    std::free(Handle);
  }
  Handle = nullptr;
  Base = nullptr;
  State = Empty;
}
