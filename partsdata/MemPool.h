// The record pool of the parts-data loader: one zero-filled block, carved
// from its end into records that are never freed singly; the whole block is
// returned at once. Allocations are byte offsets from the start of the block
// (add Base for an address). Every piece starts with a 24-byte header kept in
// the block itself, little-endian:
//
//   0 Next, 4 Prev      offsets of the neighbouring headers in address order
//   8 Bytes             free block: bytes still free; used: padded size
//   12 DataOffset       offset of the piece's first byte (header + 24)
//   16 LastOffset       offset of the piece's last byte
//   20 Used (16 bits)   0 free, 1 used; 22: two zero bytes
//
// The block is ordinary heap memory standing in for a movable global memory
// block: Handle is the allocation, and locking it just hands out its address.
// The block is as good as zero-filled: every piece is zeroed when it is
// handed out (or, carved in a run, filled whole by its caller), so that a
// load pays for the bytes it takes and not for the whole block each time
// (what is not handed out is never read).
#pragma once

#include <cstdint>

#include "LittleEndian.h"

// Under AddressSanitizer the block is poisoned except for the pieces handed
// out (see MemPool.cpp), and the headers are reached only through accessors
// that the sanitizer leaves alone.
#if defined(__SANITIZE_ADDRESS__)
#define DORV_POOL_POISON 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DORV_POOL_POISON 1
#endif
#endif

class TMemPool {
 public:
  enum : int16_t { Failed = -1, Allocated = 0, Locked = 1, Empty = 3 };

  // Offsets of the header fields.
  enum : int32_t { HdrNext = 0, HdrPrev = 4, HdrBytes = 8, HdrDataOffset = 12, HdrLastOffset = 16, HdrUsed = 20 };
  static constexpr int32_t kHeaderSize = 24;

  constexpr TMemPool() = default;
  ~TMemPool();
  TMemPool(const TMemPool&) = delete;
  TMemPool& operator=(const TMemPool&) = delete;

  // Obtains a block of 32 * (size / 32 + 2) bytes; returns the new State
  // (Allocated, or Failed when there is no memory). A block still held is
  // released first, so the pool never loses one.
  int16_t Create(uint32_t size);
  // Locks a freshly created block and sets up its free block: 1, or 0 when
  // there is no block or it is not in state Allocated.
  int32_t Lock();
  // Carves `wanted` bytes, padded to the next multiple of 4 strictly above,
  // from the end of the free block, zero-filled: the offset of the piece's
  // first byte, or -1 when the pool is not locked or has no room.
  int32_t Alloc(uint32_t wanted);
  // Carves `count` pieces of `wanted` bytes one after the other, exactly as
  // `count` calls of Alloc would, but leaves the first `wanted` bytes of each
  // to the caller, who fills them all (the padding after them is
  // zero-filled): stores the offset of each piece's first byte in offsets
  // and returns how many pieces there was room for (the run stops where
  // Alloc would first fail). A run from one free block keeps that block's
  // header in locals.
  int32_t AllocRun(uint32_t wanted, int32_t count, int32_t* offsets);
  // What a piece of `wanted` bytes takes in the block, without its header:
  // padded to the next multiple of 4 strictly above.
  static constexpr int64_t PaddedSize(uint32_t wanted) { return int64_t{wanted} + 4 - wanted % 4; }
  // Frees the block (if any); State becomes Empty.
  void Release();

  // A header field at `header` + `field` (Used reads its 16 bits).
  int32_t HeaderField(int32_t header, int32_t field) const;

  int16_t State = Empty;
  void* Handle = nullptr;
  uint8_t* Base = nullptr;
  int32_t Size = 0;
  int32_t Head = -1;
  int32_t Tail = -1;
  int32_t Cursor = -1;
  int32_t FreeBlock = -1;

 private:
  // Alloc without the zero-filling: the header of the piece carved, or -1.
  int32_t Carve(uint32_t wanted);
  void ClearPadding(int32_t header, uint32_t wanted);
  // A piece's own header fields, its n bytes ending at `last` marked used
  // (its links are the caller's).
  static void MarkUsed(uint8_t* base, int32_t header, int32_t n, int32_t last);
  void SetHeaderField(int32_t header, int32_t field, int32_t value);
  // The header accessors on the block at `base`. A header is written through
  // a byte pointer, which the compiler must assume may change any member:
  // Carve works on locals and these, so that no member is read again after
  // every write.
  static int32_t FieldAt(const uint8_t* base, int32_t header, int32_t field);
  static void SetFieldAt(uint8_t* base, int32_t header, int32_t field, int32_t value);
};

inline int32_t TMemPool::HeaderField(int32_t header, int32_t field) const { return FieldAt(Base, header, field); }

inline void TMemPool::SetHeaderField(int32_t header, int32_t field, int32_t value) {
  SetFieldAt(Base, header, field, value);
}

#ifndef DORV_POOL_POISON
// Every allocation reads and writes a dozen header fields: inline, each is one
// load or store.
inline int32_t TMemPool::FieldAt(const uint8_t* base, int32_t header, int32_t field) {
  const uint8_t* p = base + header + field;
  // Used is 16 bits wide and never negative.
  return field == HdrUsed ? static_cast<uint16_t>(GetLe16(p)) : GetLe32(p);
}

inline void TMemPool::SetFieldAt(uint8_t* base, int32_t header, int32_t field, int32_t value) {
  // Used is written with the header's two zero bytes after it: the block is
  // not zero-filled beforehand.
  PutLe32(base + header + field, field == HdrUsed ? value & 0xFFFF : value);
}
#endif
