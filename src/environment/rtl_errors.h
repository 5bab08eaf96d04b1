#pragma once

#include <cstdint>
#include <string_view>

#include "platform/exception.h"

namespace quorvane {

// An object could not be copied into another: "Cannot assign a <source> to a <target>".
class EConvertError : public Exception {
 public:
  using Exception::Exception;
};

// An entry number of a name list outside 0 to Count() - 1.
class EStringListError : public Exception {
 public:
  explicit EStringListError(int32_t index);
};

// The heap refused a block.
class EOutOfMemory : public Exception {
 public:
  EOutOfMemory() : Exception("Out of memory") {}
};

// The text of the copy failure; "nil" stands for a missing source.
std::string AssignErrorText(std::string_view source_class, std::string_view target_class);

}  // namespace quorvane
