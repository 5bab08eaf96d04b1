#pragma once

#include <cstddef>
#include <memory>

namespace quorvane::environment {

// The process's default heap, from which environment blocks are handed to callers.
// Allocation does not clear the bytes and gives null when the heap refuses.
void* ProcessHeapAlloc(std::size_t size);
void ProcessHeapFree(void* memory);

// Hands a block built by TEnvironment::GetBlock back to the heap; null is allowed.
void FreeEnvironmentBlock(char* block);

struct EnvironmentBlockDeleter {
  void operator()(char* block) const { FreeEnvironmentBlock(block); }
};

// A block that goes back to the heap when the pointer goes away.
using EnvironmentBlockPtr = std::unique_ptr<char, EnvironmentBlockDeleter>;

}  // namespace quorvane::environment
