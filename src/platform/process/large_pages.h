#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <utility>

namespace quorvane::platform {

// Memory of its own for a large, long-lived object, asked for in huge pages where the system
// gives them: the process-wide records (6.7 MB) then cost a handful of page faults at their
// first use instead of some 1,650. The memory comes zero-filled from the system.
void* AllocateLargePages(std::size_t size);
void FreeLargePages(void* block, std::size_t size);

template <typename T>
struct LargePagesDeleter {
  void operator()(T* object) const {
    object->~T();
    FreeLargePages(object, sizeof(T));
  }
};

template <typename T>
using LargePagesPtr = std::unique_ptr<T, LargePagesDeleter<T>>;

// A value-initialised T in memory of its own.
template <typename T>
LargePagesPtr<T> MakeInLargePages() {
  void* block = AllocateLargePages(sizeof(T));
  try {
    return LargePagesPtr<T>(new (block) T());
  } catch (...) {
    FreeLargePages(block, sizeof(T));
    throw;
  }
}

}  // namespace quorvane::platform
