// The batch heap reservation: blocks come from the reserved piece, keep
// their contents, and the allocator still grows and frees normally beyond it.
// Each case runs in a child process, since the reservation changes the
// allocator of the whole process.
#include "base/batch_heap.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/call_in_child.h"

namespace velda {
namespace {

constexpr std::size_t kReserve = kBatchHeapBytes;

// Fills a block with a pattern of its own and checks it later.
void fill(unsigned char* block, std::size_t size, unsigned seed) {
  for (std::size_t i = 0; i < size; ++i) block[i] = static_cast<unsigned char>(i * 31 + seed);
}
bool intact(const unsigned char* block, std::size_t size, unsigned seed) {
  for (std::size_t i = 0; i < size; ++i)
    if (block[i] != static_cast<unsigned char>(i * 31 + seed)) return false;
  return true;
}

TEST(BatchHeap, ReservesAnAlignedPieceThatLaterBlocksComeFrom) {
  if (!kGlibcAllocator) GTEST_SKIP() << "the sanitizer's allocator is left alone";
  const auto report = testing::resultUnlessHung([] {
    // Free space the heap already had may serve small blocks; a block
    // larger than all of it can only come from the reserved piece.
    const std::size_t freeBefore = mallinfo2().fordblks;
    const auto heap = reserveBatchHeap(kReserve);
    std::string out;
    out += heap.reserved ? "reserved " : "not-reserved ";
    const auto begin = reinterpret_cast<std::uintptr_t>(heap.begin);
    const auto end = reinterpret_cast<std::uintptr_t>(heap.end);
    out += begin % (std::uintptr_t{2} << 20) == 0 ? "aligned " : "unaligned ";
    out += end > begin && end - begin >= kReserve - 4096 ? "large " : "small ";
    // Small and large blocks, including one above the usual mapping threshold.
    std::vector<std::pair<unsigned char*, std::size_t>> blocks;
    const std::size_t large = freeBefore + (std::size_t{1} << 20);
    if (large > kReserve / 2) return std::string("heap too fragmented for this test");
    for (std::size_t size : {std::size_t{24}, std::size_t{4000}, std::size_t{300000}, large})
      blocks.emplace_back(static_cast<unsigned char*>(std::malloc(size)), size);
    const auto at = reinterpret_cast<std::uintptr_t>(blocks.back().first);
    const bool inside = at >= begin - 4096 && at + large <= end;
    for (std::size_t i = 0; i < blocks.size(); ++i)
      fill(blocks[i].first, blocks[i].second, static_cast<unsigned>(i));
    bool kept = true;
    for (std::size_t i = 0; i < blocks.size(); ++i)
      kept = kept && intact(blocks[i].first, blocks[i].second, static_cast<unsigned>(i));
    for (auto& block : blocks) std::free(block.first);
    out += inside ? "inside " : "outside ";
    out += kept ? "kept" : "lost";
    return out;
  });
  ASSERT_TRUE(report.has_value());
  EXPECT_EQ(*report, "reserved aligned large inside kept");
}

TEST(BatchHeap, AllocatorGrowsAndFreesBeyondTheReservation) {
  if (!kGlibcAllocator) GTEST_SKIP() << "the sanitizer's allocator is left alone";
  const auto report = testing::resultUnlessHung([] {
    const auto heap = reserveBatchHeap(std::size_t{2} << 20);
    // Three times the reservation in pieces of assorted sizes, half of them
    // freed on the way, so the heap grows past the reserved piece and
    // reuses freed space.
    std::vector<std::pair<unsigned char*, std::size_t>> blocks;
    std::size_t total = 0;
    unsigned seed = 0;
    bool beyond = false;
    while (total < 3 * (std::size_t{2} << 20)) {
      const std::size_t size = 1000 + (seed * 7919) % 60000;
      auto* block = static_cast<unsigned char*>(std::malloc(size));
      if (block == nullptr) return std::string("out of memory");
      fill(block, size, seed);
      beyond = beyond || block >= reinterpret_cast<unsigned char*>(heap.end);
      blocks.emplace_back(block, size);
      total += size;
      if (seed % 2 == 1) {
        std::free(blocks[blocks.size() - 2].first);
        blocks[blocks.size() - 2].first = nullptr;
      }
      ++seed;
    }
    bool kept = true;
    for (std::size_t i = 0; i < blocks.size(); ++i)
      if (blocks[i].first != nullptr)
        kept = kept && intact(blocks[i].first, blocks[i].second, static_cast<unsigned>(i));
    for (auto& block : blocks) std::free(block.first);
    std::string out = heap.reserved ? "reserved " : "not-reserved ";
    out += beyond ? "grew " : "stayed ";
    out += kept ? "kept" : "lost";
    return out;
  });
  ASSERT_TRUE(report.has_value());
  EXPECT_EQ(*report, "reserved grew kept");
}

}  // namespace
}  // namespace velda
