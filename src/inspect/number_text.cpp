/*
 * Formats a double with std::to_chars, whose shortest form needs at most 24 characters, so the
 * buffer suffices.
 */
#include "inspect/number_text.h"

#include <array>
#include <charconv>

namespace quorvane::inspect {

std::string ShortestText(double value) {
  std::array<char, 32> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return std::string(buffer.data(), result.ptr);
}

}  // namespace quorvane::inspect
