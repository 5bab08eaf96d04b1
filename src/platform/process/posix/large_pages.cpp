#include "platform/process/large_pages.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>

namespace quorvane::platform {
namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;

std::size_t RoundedUp(std::size_t size) {
  return (size + kHugePage - 1) / kHugePage * kHugePage;
}

}  // namespace

void* AllocateLargePages(std::size_t size) {
  const std::size_t length = RoundedUp(size);
  // One huge page more than needed, so that a huge-page-aligned block fits inside; the
  // unaligned ends are given back at once.
  void* mapped = ::mmap(nullptr, length + kHugePage, PROT_READ | PROT_WRITE,
                        MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) throw std::bad_alloc();
  const auto start = reinterpret_cast<std::uintptr_t>(mapped);
  const std::uintptr_t aligned = (start + kHugePage - 1) / kHugePage * kHugePage;
  if (aligned > start) ::munmap(mapped, aligned - start);
  const std::uintptr_t end = start + length + kHugePage;
  if (end > aligned + length)
    ::munmap(reinterpret_cast<void*>(aligned + length), end - aligned - length);
  void* block = reinterpret_cast<void*>(aligned);
#ifdef MADV_HUGEPAGE
  // Only advice: without huge pages the block is ordinary memory.
  ::madvise(block, length, MADV_HUGEPAGE);
#endif
  return block;
}

void FreeLargePages(void* block, std::size_t size) {
  ::munmap(block, RoundedUp(size));
}

}  // namespace quorvane::platform
