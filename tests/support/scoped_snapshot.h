#pragma once

#include <memory>
#include <string>

#include "environment/environ.h"

namespace quorvane::testing {

// Puts a snapshot made from `block` in place of the process-wide one for a test.
class ScopedSnapshot {
 public:
  explicit ScopedSnapshot(const std::string& block)
      : snapshot_(environment::TEnvironment::CreateFromBlock(block.c_str())),
        previous_(environment::Environment) {
    environment::Environment = snapshot_.get();
  }
  ~ScopedSnapshot() { environment::Environment = previous_; }
  ScopedSnapshot(const ScopedSnapshot&) = delete;
  ScopedSnapshot& operator=(const ScopedSnapshot&) = delete;

  const environment::TEnvironment& Snapshot() const { return *snapshot_; }

 private:
  std::unique_ptr<environment::TEnvironment> snapshot_;
  environment::TEnvironment* previous_;
};

}  // namespace quorvane::testing
