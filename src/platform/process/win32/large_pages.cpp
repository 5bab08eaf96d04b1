#include "platform/process/large_pages.h"

#include <windows.h>

namespace quorvane::platform {

// Large pages on Windows need the "Lock pages in memory" privilege, which a laboratory's user
// account does not have, and come unzeroed from a pool that may be exhausted; ordinary
// committed pages serve instead. They too come zero-filled from the system.
void* AllocateLargePages(std::size_t size) {
  void* block = ::VirtualAlloc(nullptr, size, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
  if (block == nullptr) throw std::bad_alloc();
  return block;
}

void FreeLargePages(void* block, std::size_t /*size*/) {
  ::VirtualFree(block, 0, MEM_RELEASE);
}

}  // namespace quorvane::platform
