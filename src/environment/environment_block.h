#pragma once

#include <memory>

namespace quorvane::environment {

// Hands a block built by TEnvironment::GetBlock back to the process heap; null is allowed.
void FreeEnvironmentBlock(char* block);

struct EnvironmentBlockDeleter {
  void operator()(char* block) const { FreeEnvironmentBlock(block); }
};

// A block that goes back to the heap when the pointer goes away.
using EnvironmentBlockPtr = std::unique_ptr<char, EnvironmentBlockDeleter>;

}  // namespace quorvane::environment
