#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "MemPool.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace {

// The free block sits at offset 0 of a locked pool.
struct FreeHeader {
  int32_t bytes, dataOffset, lastOffset, next, prev, used;
};
FreeHeader Header(const TMemPool& pool, int32_t at) {
  return {pool.HeaderField(at, TMemPool::HdrBytes),      pool.HeaderField(at, TMemPool::HdrDataOffset),
          pool.HeaderField(at, TMemPool::HdrLastOffset), pool.HeaderField(at, TMemPool::HdrNext),
          pool.HeaderField(at, TMemPool::HdrPrev),       pool.HeaderField(at, TMemPool::HdrUsed)};
}

TEST(MemPool, CreateRoundsTheBlockAndLockSetsUpOneFreeBlock) {
  TMemPool pool;
  EXPECT_EQ(pool.State, TMemPool::Empty);
  EXPECT_EQ(pool.Create(202960), TMemPool::Allocated);
  EXPECT_EQ(pool.Size, 203008);
  EXPECT_EQ(pool.Base, nullptr);
  ASSERT_EQ(pool.Lock(), 1);
  EXPECT_EQ(pool.State, TMemPool::Locked);
  FreeHeader f = Header(pool, 0);
  EXPECT_EQ(f.bytes, 202984);
  EXPECT_EQ(f.dataOffset, 24);
  EXPECT_EQ(f.lastOffset, 203007);
  EXPECT_EQ(f.next, -1);
  EXPECT_EQ(f.prev, -1);
  EXPECT_EQ(f.used, 0);
  EXPECT_EQ(pool.Head, 0);
  EXPECT_EQ(pool.Tail, 0);
  EXPECT_EQ(pool.FreeBlock, 0);
}

TEST(MemPool, BlockSizeIsThirtyTwoMoreThanTheNextMultipleAbove) {
  const struct {
    uint32_t request;
    int32_t size;
  } cases[] = {{0, 64}, {1, 64}, {31, 64}, {32, 96}, {64, 128}, {202960, 203008}};
  for (const auto& c : cases) {
    TMemPool pool;
    pool.Create(c.request);
    EXPECT_EQ(pool.Size, c.size) << c.request;
  }
}

TEST(MemPool, FirstAllocationIsCutFromTheEndOfTheBlock) {
  TMemPool pool;
  pool.Create(202960);
  pool.Lock();
  EXPECT_EQ(pool.Alloc(180), 202824);
  FreeHeader used = Header(pool, 202800);
  EXPECT_EQ(used.bytes, 184);
  EXPECT_EQ(used.dataOffset, 202824);
  EXPECT_EQ(used.lastOffset, 203007);
  EXPECT_EQ(used.used, 1);
  EXPECT_EQ(used.prev, 0);
  EXPECT_EQ(used.next, -1);
  FreeHeader f = Header(pool, 0);
  EXPECT_EQ(f.lastOffset, 202799);
  EXPECT_EQ(f.bytes, 202776);
  EXPECT_EQ(f.next, 202800);
  EXPECT_EQ(pool.Head, 0);
  EXPECT_EQ(pool.Tail, 202800);

  TMemPool names;
  names.Create(202960);
  names.Lock();
  EXPECT_EQ(names.Alloc(25600), 177404);
  EXPECT_EQ(Header(names, 177380).bytes, 25604);
}

TEST(MemPool, SizesArePaddedToTheNextMultipleOfFourStrictlyAbove) {
  const struct {
    uint32_t wanted;
    int32_t padded;
  } cases[] = {{0, 4}, {7, 8}, {8, 12}, {180, 184}, {25600, 25604}};
  for (const auto& c : cases) {
    TMemPool pool;
    pool.Create(30000);
    pool.Lock();
    int32_t before = Header(pool, 0).bytes;
    int32_t at = pool.Alloc(c.wanted);
    ASSERT_GE(at, 0) << c.wanted;
    EXPECT_EQ(Header(pool, at - 24).bytes, c.padded) << c.wanted;
    EXPECT_EQ(before - Header(pool, 0).bytes, c.padded + 24) << c.wanted;
  }
}

TEST(MemPool, AllocationsChainFromNewestToOldestWithoutGaps) {
  TMemPool pool;
  pool.Create(1000);
  pool.Lock();
  int32_t a = pool.Alloc(10);  // 12 bytes
  int32_t b = pool.Alloc(3);   // 4 bytes
  int32_t c = pool.Alloc(40);  // 44 bytes
  EXPECT_EQ(a, pool.Size - 12);
  EXPECT_EQ(b, a - 24 - 4);
  EXPECT_EQ(c, b - 24 - 44);
  // Address order: free block, c, b, a.
  EXPECT_EQ(Header(pool, 0).next, c - 24);
  EXPECT_EQ(Header(pool, c - 24).next, b - 24);
  EXPECT_EQ(Header(pool, b - 24).next, a - 24);
  EXPECT_EQ(Header(pool, a - 24).next, -1);
  EXPECT_EQ(Header(pool, a - 24).prev, b - 24);
  EXPECT_EQ(Header(pool, b - 24).prev, c - 24);
  EXPECT_EQ(Header(pool, c - 24).prev, 0);
  EXPECT_EQ(Header(pool, a - 24).lastOffset, pool.Size - 1);
  EXPECT_EQ(Header(pool, b - 24).lastOffset, a - 24 - 1);
  EXPECT_EQ(pool.Tail, a - 24);
  // The memory handed out is zero-filled.
  for (int i = 0; i < 40; ++i) EXPECT_EQ(pool.Base[c + i], 0);
}

TEST(MemPool, AllocNeedsALockedPool) {
  TMemPool pool;
  EXPECT_EQ(pool.Alloc(8), -1);  // Empty
  pool.Create(1000);
  EXPECT_EQ(pool.Alloc(8), -1);  // Allocated, not locked
  EXPECT_EQ(pool.State, TMemPool::Allocated);
}

TEST(MemPool, ASecondLockChangesNothing) {
  TMemPool pool;
  pool.Create(1000);
  pool.Lock();
  int32_t at = pool.Alloc(16);
  pool.Base[at] = 0x5A;
  EXPECT_EQ(pool.Lock(), 0);
  EXPECT_EQ(pool.State, TMemPool::Locked);
  EXPECT_EQ(pool.Base[at], 0x5A);
  EXPECT_EQ(Header(pool, 0).next, at - 24);
  EXPECT_EQ(pool.Alloc(16), at - 24 - 20);
}

TEST(MemPool, AnAllocationThatDoesNotFitLeavesRoomForASmallerOne) {
  TMemPool pool;
  pool.Create(100);  // 160 bytes, 136 free
  pool.Lock();
  EXPECT_EQ(pool.Alloc(200), -1);
  EXPECT_EQ(pool.Alloc(112), -1);  // 116 + 24 > 136
  EXPECT_EQ(pool.State, TMemPool::Locked);
  EXPECT_EQ(pool.FreeBlock, 0);
  EXPECT_EQ(pool.Alloc(108), 160 - 112);  // 112 + 24 = 136: exactly the rest
  EXPECT_EQ(Header(pool, 0).bytes, 0);
  EXPECT_EQ(pool.Alloc(0), -1);
}

TEST(MemPool, HugeRequestsFailInsteadOfWrapping) {
  TMemPool pool;
  EXPECT_EQ(pool.Create(0xFFFFFFF0u), TMemPool::Failed);
  EXPECT_EQ(pool.Handle, nullptr);
  EXPECT_EQ(pool.Lock(), 0);
  EXPECT_EQ(pool.Alloc(4), -1);

  TMemPool small;
  small.Create(1000);
  small.Lock();
  EXPECT_EQ(small.Alloc(0xFFFFFFFFu), -1);
  EXPECT_EQ(small.Alloc(0xFFFFFFFDu), -1);
  EXPECT_EQ(Header(small, 0).bytes, small.Size - 24);
}

TEST(MemPool, ReleaseFromEveryStateEndsEmpty) {
  TMemPool empty;
  empty.Release();
  EXPECT_EQ(empty.State, TMemPool::Empty);

  TMemPool failed;
  failed.Create(0xFFFFFFF0u);
  failed.Release();
  EXPECT_EQ(failed.State, TMemPool::Empty);

  TMemPool allocated;
  allocated.Create(64);
  allocated.Release();
  EXPECT_EQ(allocated.State, TMemPool::Empty);
  EXPECT_EQ(allocated.Handle, nullptr);

  TMemPool locked;
  locked.Create(64);
  locked.Lock();
  locked.Release();
  EXPECT_EQ(locked.State, TMemPool::Empty);
  EXPECT_EQ(locked.Base, nullptr);
  EXPECT_EQ(locked.Alloc(4), -1);
}

TEST(MemPool, CreateOverAHeldBlockStartsAFreshOne) {
  // The earlier block is released rather than lost (the leak check of the
  // sanitizer build would report it).
  TMemPool pool;
  pool.Create(1000);
  pool.Lock();
  int32_t at = pool.Alloc(100);
  pool.Base[at] = 1;
  EXPECT_EQ(pool.Create(500), TMemPool::Allocated);
  EXPECT_EQ(pool.Base, nullptr);
  ASSERT_EQ(pool.Lock(), 1);
  EXPECT_EQ(Header(pool, 0).bytes, pool.Size - 24);
  EXPECT_EQ(Header(pool, 0).next, -1);
  EXPECT_EQ(pool.Head, 0);
  EXPECT_EQ(pool.Tail, 0);
}

// The block is zeroed piece by piece as it is handed out, not as a whole:
// what an earlier block left in the same memory never shows through, neither
// in a piece nor in the two spare bytes of a header.
TEST(MemPool, EveryPieceAndHeaderIsZeroWhateverTheMemoryHeldBefore) {
  for (int round = 0; round < 2; ++round) {
    TMemPool pool;
    pool.Create(4000);
    ASSERT_EQ(pool.Lock(), 1);
    EXPECT_EQ(pool.HeaderField(2, TMemPool::HdrUsed), 0);  // bytes 22 and 23 of the free header
    const int32_t pieces[] = {pool.Alloc(1000), pool.Alloc(7), pool.Alloc(0), pool.Alloc(2000)};
    for (int32_t at : pieces) {
      ASSERT_GT(at, 0);
      const int32_t bytes = pool.HeaderField(at - 24, TMemPool::HdrBytes);
      for (int32_t i = 0; i < bytes; ++i) ASSERT_EQ(pool.Base[at + i], 0) << "round " << round << " at " << at + i;
      EXPECT_EQ(pool.HeaderField(at - 24 + 2, TMemPool::HdrUsed), 0);
      // What the next round's block may find in the same memory.
      for (int32_t i = 0; i < bytes; ++i) pool.Base[at + i] = 0xA5;
    }
    // The spare bytes of every header too, as a stray write would leave them.
    for (int32_t at : pieces) {
#if defined(__SANITIZE_ADDRESS__)
      // The sanitizer guards headers against exactly such a write; let this one through.
      ASAN_UNPOISON_MEMORY_REGION(pool.Base + at - 2, 2);
#endif
      pool.Base[at - 2] = 0xA5;
      pool.Base[at - 1] = 0xA5;
    }
  }
}

// A run of pieces is carved as as many Allocs would carve them, but for the
// bytes the caller fills: the pieces, their headers and links, the pool's own
// offsets and the padding (zero, whatever the memory held before) agree, and
// the run stops where the first Alloc would fail.
TEST(MemPool, ARunCarvesWhatAsManyAllocsWould) {
  const struct {
    uint32_t request;
    uint32_t before;  // a piece allocated ahead of the run (0: none)
    uint32_t wanted;
    int32_t count;
  } cases[] = {
      {4000, 0, 180, 10},     // every piece fits
      {4000, 1000, 181, 30},  // no room for all of them: the run stops
      {4000, 7, 7, 5},        // padding of one byte
      {4000, 0, 0, 3},        // pieces of nothing still take four bytes
      {4000, 0, 182, 0},      // nothing wanted
      {100, 0, 200, 2},       // nothing fits
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.wanted);
    auto fill = [&](TMemPool& pool, int32_t at) {
      for (uint32_t i = 0; i < c.wanted; ++i) pool.Base[at + i] = static_cast<uint8_t>(i * 7 + 1);
    };
    auto start = [&](TMemPool& pool) {
      pool.Create(c.request);
      ASSERT_EQ(pool.Lock(), 1);
      if (c.before > 0) {
        ASSERT_GT(pool.Alloc(c.before), 0);
      }
    };
    TMemPool byAlloc, byRun;
    start(byAlloc);
    std::vector<int32_t> expected;
    for (int32_t k = 0; k < c.count; ++k) {
      const int32_t at = byAlloc.Alloc(c.wanted);
      if (at < 0) break;
      fill(byAlloc, at);
      expected.push_back(at);
    }
    // The run's block likely takes the memory of this one, left dirty.
    {
      TMemPool dirty;
      start(dirty);
      const int32_t at = dirty.Alloc(static_cast<uint32_t>(dirty.HeaderField(0, TMemPool::HdrBytes) - 28));
      ASSERT_GT(at, 0);
      std::memset(dirty.Base + at, 0xA5, static_cast<size_t>(dirty.HeaderField(at - 24, TMemPool::HdrBytes)));
    }
    start(byRun);
    std::vector<int32_t> got(static_cast<size_t>(c.count) + 1, -2);
    got.resize(static_cast<size_t>(byRun.AllocRun(c.wanted, c.count, got.data())));
    for (int32_t at : got) fill(byRun, at);
    EXPECT_EQ(got, expected);
    EXPECT_EQ(byRun.Head, byAlloc.Head);
    EXPECT_EQ(byRun.Tail, byAlloc.Tail);
    EXPECT_EQ(byRun.Cursor, byAlloc.Cursor);
    EXPECT_EQ(byRun.FreeBlock, byAlloc.FreeBlock);
    for (int32_t at = byAlloc.Head; at != -1; at = byAlloc.HeaderField(at, TMemPool::HdrNext)) {
      for (int32_t field = 0; field < TMemPool::kHeaderSize; field += 4)
        ASSERT_EQ(byRun.HeaderField(at, field), byAlloc.HeaderField(at, field)) << at << "+" << field;
      if (byAlloc.HeaderField(at, TMemPool::HdrUsed) == 0) continue;
      const int32_t bytes = byAlloc.HeaderField(at, TMemPool::HdrBytes);
      for (int32_t i = 0; i < bytes; ++i) ASSERT_EQ(byRun.Base[at + 24 + i], byAlloc.Base[at + 24 + i]) << at + 24 + i;
    }
  }
}

#if defined(__SANITIZE_ADDRESS__)
// Under AddressSanitizer a write past a piece, into the header of the piece
// allocated before it, is caught at once; the piece's padding stays usable.
TEST(MemPoolDeathTest, AWritePastAPieceIsCaughtUnderTheSanitizer) {
  TMemPool pool;
  pool.Create(1000);
  pool.Lock();
  pool.Alloc(16);
  int32_t at = pool.Alloc(17);  // padded to 20
  pool.Base[at + 19] = 0;
  EXPECT_DEATH(pool.Base[at + 20] = 1, "use-after-poison");
}
#endif

}  // namespace
