#include "platform/process/allocator_settings.h"

// Any header of the C library says whether it is glibc's.
#include <cstdint>
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#endif

namespace quorvane::platform {

#if defined(__GLIBC__)
namespace {

constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
// Room for what a conversion keeps on the heap: the picture as read and as written back and
// the scratch texts, some 5 MB.
constexpr std::size_t kHeapInHugePages = std::size_t{16} << 20;

// Asks for the next megabytes of the heap in huge pages where the system gives them: a
// conversion's 2 MB pictures then cost a few page faults at their first use instead of some
// 500 each. The block is given back at once; the trim threshold keeps it in the heap, where
// the allocations that follow find it.
void AdviseHugePagesForTheHeap() {
  void* block = std::malloc(kHeapInHugePages);
  if (block == nullptr) return;
  const auto start = reinterpret_cast<std::uintptr_t>(block);
  const std::uintptr_t first = (start + kHugePage - 1) & ~(kHugePage - 1);
  const std::uintptr_t last = (start + kHeapInHugePages) & ~(kHugePage - 1);
#ifdef MADV_HUGEPAGE
  // Only advice: without huge pages the heap is ordinary memory.
  if (last > first) ::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#endif
  std::free(block);
}

}  // namespace
#endif

void KeepFreedMemoryForReuse() {
#if defined(__GLIBC__)
  // Blocks up to 64 MB come from the heap rather than from mappings of their own, and the
  // heap is trimmed only when 128 MB lie free at its top: far above the 10 MB a conversion
  // holds, so the resident set stays that of one conversion.
  mallopt(M_MMAP_THRESHOLD, 64 << 20);
  mallopt(M_TRIM_THRESHOLD, 128 << 20);
  AdviseHugePagesForTheHeap();
#endif
}

}  // namespace quorvane::platform
