#pragma once
// A batch run is one short process that builds a whole drawing in memory.
// Every fresh heap page costs a page fault on first touch, and on a virtual
// machine a fault is expensive; the run therefore asks for its heap up front
// in one piece that the kernel may back with large pages.
#include <cstddef>

namespace velda {

// Room for the state, the stores and the drawing buffer of a large exposure.
inline constexpr std::size_t kBatchHeapBytes = std::size_t{16} << 20;

// Whether the allocator is glibc's own, the one the reservation works with;
// the sanitizers bring allocators of their own.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define VELDA_SANITIZER_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || \
    __has_feature(memory_sanitizer)
#define VELDA_SANITIZER_ALLOCATOR 1
#endif
#endif
#if defined(__GLIBC__) && !defined(VELDA_SANITIZER_ALLOCATOR)
inline constexpr bool kGlibcAllocator = true;
#else
inline constexpr bool kGlibcAllocator = false;
#endif

// What the reservation did; the tests check it.
struct HeapReservation {
  bool reserved = false;    // the heap was grown by the requested size
  bool largePages = false;  // the kernel accepted the large-page advice
  char* begin = nullptr;    // the reserved heap, free for the allocator
  char* end = nullptr;
};

// Grows the heap once by `bytes` and keeps it, advising large pages for it.
// Changes nothing where the allocator is not glibc's or is replaced (under
// the sanitizers); the program behaves the same either way, only faster.
HeapReservation reserveBatchHeap(std::size_t bytes);

}  // namespace velda
