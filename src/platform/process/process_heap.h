#pragma once

#include <cstddef>

namespace quorvane::platform {

// The process's default heap, from which environment blocks are handed to callers (the heap
// of GetProcessHeap on Windows, the C library's elsewhere). Allocation does not clear the
// bytes and gives null when the heap refuses; a request of zero bytes still gives a block of
// its own.
void* ProcessHeapAlloc(std::size_t size);
// Hands memory from ProcessHeapAlloc back; null is allowed.
void ProcessHeapFree(void* memory);

}  // namespace quorvane::platform
