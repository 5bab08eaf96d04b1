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

// A T built from `arguments` in memory of its own. The memory holds zeros when T's
// constructor starts; a T whose constructor leaves its bytes as they are (records built with
// records::ZeroFilledMemory) is then zero without a byte written, its pages untouched until
// first used.
template <typename T, typename... Arguments>
LargePagesPtr<T> MakeInLargePages(Arguments&&... arguments) {
  void* block = AllocateLargePages(sizeof(T));
  try {
    T* object = new (block) T(std::forward<Arguments>(arguments)...);
    // The bytes a constructor left alone are the system's zeros: the compiler must read them
    // from memory rather than take them for never written.
    asm volatile("" : : "r"(object) : "memory");
    return LargePagesPtr<T>(object);
  } catch (...) {
    FreeLargePages(block, sizeof(T));
    throw;
  }
}

}  // namespace quorvane::platform
