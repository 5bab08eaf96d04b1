#include "platform/process/process_heap.h"

#include <cstdlib>

namespace quorvane::platform {

void* ProcessHeapAlloc(std::size_t size) {
  // A request of zero bytes still gives a block of its own, as the heap does on Windows.
  return std::malloc(size == 0 ? 1 : size);
}

void ProcessHeapFree(void* memory) {
  std::free(memory);
}

}  // namespace quorvane::platform
