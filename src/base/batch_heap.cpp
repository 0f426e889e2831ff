#include "base/batch_heap.h"

#include <cstdint>
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace velda {

HeapReservation reserveBatchHeap(std::size_t bytes) {
  HeapReservation result;
#if defined(__GLIBC__)
  if (!kGlibcAllocator) return result;
  constexpr std::uintptr_t kLargePage = std::uintptr_t{2} << 20;
  constexpr std::uintptr_t kPage = 4096;
  // Large blocks stay on the heap instead of fresh mappings of their own,
  // and freeing never hands the reserved pages back to the kernel.
  mallopt(M_MMAP_THRESHOLD, static_cast<int>(2 * bytes));
  mallopt(M_TRIM_THRESHOLD, static_cast<int>(4 * bytes));
  // The break is moved to one page short of a large-page boundary: the
  // allocator's own bookkeeping lands in that page, and the reserved block
  // starts on the boundary, untouched, so that each of its large pages can
  // be backed whole on its first touch. The allocator treats the skipped
  // gap as memory it does not own.
  const auto brk0 = reinterpret_cast<std::uintptr_t>(sbrk(0));
  const auto boundary = (brk0 + kPage + kLargePage - 1) & ~(kLargePage - 1);
  if (sbrk(static_cast<std::intptr_t>(boundary - kPage - brk0)) == reinterpret_cast<void*>(-1))
    return result;
  void* block = std::malloc(bytes);
  const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0));
  const auto at = reinterpret_cast<std::uintptr_t>(block);
  std::free(block);
  if (block == nullptr || at < boundary - kPage || at > end || end - boundary < bytes - kPage)
    return result;
  result.reserved = true;
  result.begin = reinterpret_cast<char*>(boundary);
  result.end = reinterpret_cast<char*>(end);
  const auto last = end & ~(kLargePage - 1);
  if (last > boundary)
    result.largePages =
        madvise(reinterpret_cast<void*>(boundary), last - boundary, MADV_HUGEPAGE) == 0;
#else
  (void)bytes;
#endif
  return result;
}

}  // namespace velda
