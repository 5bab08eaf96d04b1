#pragma once

#include <stdexcept>
#include <string>

namespace quorvane {

// Base of every error that ends a command. The message is the text the user sees
// (UTF-8), without the final "." that the error box may add.
class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message) : std::runtime_error(message) {}
  std::string Message() const { return what(); }
};

}  // namespace quorvane
