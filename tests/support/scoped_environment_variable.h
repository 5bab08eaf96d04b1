#pragma once

#include <cstdlib>
#include <optional>
#include <string>

#include "support/support_os.h"

namespace quorvane::testing {

// Sets an environment variable for the life of the object and puts back what was there.
class ScopedEnvironmentVariable {
 public:
  ScopedEnvironmentVariable(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) previous_ = old;
    SetEnvironmentValue(name, value);
  }
  ~ScopedEnvironmentVariable() {
    if (previous_) {
      SetEnvironmentValue(name_, *previous_);
    } else {
      UnsetEnvironmentValue(name_);
    }
  }
  ScopedEnvironmentVariable(const ScopedEnvironmentVariable&) = delete;
  ScopedEnvironmentVariable& operator=(const ScopedEnvironmentVariable&) = delete;

 private:
  std::string name_;
  std::optional<std::string> previous_;
};

}  // namespace quorvane::testing
