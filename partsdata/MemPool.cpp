#include "MemPool.h"

#include <algorithm>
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
POOL_HEADER_ACCESS int32_t TMemPool::FieldAt(const uint8_t* base, int32_t header, int32_t field) {
  const uint8_t* p = base + header + field;
  unsigned char bytes[4] = {};
  for (int i = 0; i < (field == HdrUsed ? 2 : 4); ++i) bytes[i] = p[i];
  // Used is 16 bits wide and never negative.
  return field == HdrUsed ? static_cast<uint16_t>(GetLe16(bytes)) : GetLe32(bytes);
}

POOL_HEADER_ACCESS void TMemPool::SetFieldAt(uint8_t* base, int32_t header, int32_t field, int32_t value) {
  uint8_t* p = base + header + field;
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

inline void TMemPool::MarkUsed(uint8_t* base, int32_t header, int32_t n, int32_t last) {
  SetFieldAt(base, header, HdrBytes, n);
  SetFieldAt(base, header, HdrDataOffset, last - n + 1);
  SetFieldAt(base, header, HdrLastOffset, last);
  SetFieldAt(base, header, HdrUsed, 1);
  POOL_UNPOISON(base + header + kHeaderSize, static_cast<size_t>(n));
}

int32_t TMemPool::Carve(uint32_t wanted) {
  if (State != Locked) return -1;
  // Nothing larger than the block can fit; refusing it here also keeps the
  // padding below from wrapping around.
  if (wanted > static_cast<uint32_t>(Size)) return -1;
  const int32_t n = static_cast<int32_t>(PaddedSize(wanted));
  const int32_t need = n + kHeaderSize;
  uint8_t* const base = Base;

  // From the free block down, past the used pieces, to a free block with
  // room.
  int32_t cursor = FreeBlock;
  for (;;) {
    if (cursor == -1) {
      Cursor = -1;
      return -1;
    }
    while (cursor != -1 && FieldAt(base, cursor, HdrUsed) == 1) cursor = FieldAt(base, cursor, HdrPrev);
    if (cursor == -1) {
      Cursor = FreeBlock = -1;
      return -1;
    }
    if (FieldAt(base, cursor, HdrBytes) >= need) break;
    cursor = FieldAt(base, cursor, HdrPrev);
  }
  Cursor = FreeBlock = cursor;

  // The piece at the end of the free block, linked in among the headers in
  // address order.
  const int32_t freeHeader = cursor;
  const int32_t last = FieldAt(base, freeHeader, HdrLastOffset);
  const int32_t header = last - need + 1;
  int32_t pred = -1;
  int32_t at = freeHeader;
  while (at != -1 && at < header) {
    pred = at;
    at = FieldAt(base, at, HdrNext);
  }
  if (at == -1) {
    SetFieldAt(base, header, HdrNext, -1);
    Tail = header;
  } else {
    SetFieldAt(base, at, HdrPrev, header);
    SetFieldAt(base, header, HdrNext, at);
  }
  SetFieldAt(base, header, HdrPrev, pred);
  if (pred == -1) {
    Head = header;
  } else {
    SetFieldAt(base, pred, HdrNext, header);
  }

  MarkUsed(base, header, n, last);
  SetFieldAt(base, freeHeader, HdrLastOffset, last - need);
  SetFieldAt(base, freeHeader, HdrBytes, FieldAt(base, freeHeader, HdrBytes) - need);
  return header;
}

int32_t TMemPool::Alloc(uint32_t wanted) {
  const int32_t header = Carve(wanted);
  if (header < 0) return -1;
  std::memset(Base + header + kHeaderSize, 0, static_cast<size_t>(PaddedSize(wanted)));
  return header + kHeaderSize;
}

// The padding of a piece is one to four bytes, after which the piece ends:
// its last four bytes are cleared in one store before the caller fills the
// rest (a call to clear a few bytes apiece would cost more than the carving).
inline void TMemPool::ClearPadding(int32_t header, uint32_t wanted) {
  static_assert(PaddedSize(0) == 4, "every piece has four bytes at least");
  const uint32_t zero = 0;
  std::memcpy(Base + header + kHeaderSize + PaddedSize(wanted) - sizeof zero, &zero, sizeof zero);
}

int32_t TMemPool::AllocRun(uint32_t wanted, int32_t count, int32_t* offsets) {
  int32_t carved = 0;
  while (carved < count) {
    const int32_t first = Carve(wanted);
    if (first < 0) break;
    ClearPadding(first, wanted);
    offsets[carved++] = first + kHeaderSize;
    // The next pieces come from the same free block while it has room, each
    // linked in between the block and the piece before it, as Carve would:
    // as many as fit are known at once, and so is each header whole.
    uint8_t* const base = Base;
    const int32_t freeHeader = FreeBlock;
    const int32_t n = static_cast<int32_t>(PaddedSize(wanted));
    const int32_t need = n + kHeaderSize;
    int32_t last = FieldAt(base, freeHeader, HdrLastOffset);
    int32_t bytes = FieldAt(base, freeHeader, HdrBytes);
    const int32_t more = static_cast<int32_t>(std::min<int64_t>(count - carved, bytes / need));
    if (more > 0) SetFieldAt(base, first, HdrPrev, last - need + 1);
    int32_t prev = first;
    for (int32_t k = 0; k < more; ++k) {
      const int32_t header = last - need + 1;
      SetFieldAt(base, header, HdrNext, prev);
      SetFieldAt(base, header, HdrPrev, k + 1 < more ? header - need : freeHeader);
      MarkUsed(base, header, n, last);
      ClearPadding(header, wanted);
      offsets[carved++] = header + kHeaderSize;
      last -= need;
      bytes -= need;
      prev = header;
    }
    SetFieldAt(base, freeHeader, HdrNext, prev);
    SetFieldAt(base, freeHeader, HdrLastOffset, last);
    SetFieldAt(base, freeHeader, HdrBytes, bytes);
  }
  return carved;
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
