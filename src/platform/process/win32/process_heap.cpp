#include "platform/process/process_heap.h"

#include <windows.h>

namespace quorvane::platform {

void* ProcessHeapAlloc(std::size_t size) {
  // No flags: the bytes are not cleared, and a refusal gives null rather than an exception.
  return HeapAlloc(GetProcessHeap(), 0, size);
}

void ProcessHeapFree(void* memory) {
  if (memory != nullptr) HeapFree(GetProcessHeap(), 0, memory);
}

}  // namespace quorvane::platform
