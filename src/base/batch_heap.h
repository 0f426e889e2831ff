#pragma once
// A batch run is one short process that builds a whole drawing in memory.
// Every fresh heap page costs a page fault on first touch, and on a virtual
// machine a fault is expensive; the run therefore asks for its heap up front
// in one piece that the kernel may back with large pages.
#include <cstddef>

namespace velda {

// What the reservation did, for tests and for the benchmark notes.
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
