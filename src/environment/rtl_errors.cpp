/*
 * Builds the message texts that the error classes carry, with the offending index or the two class
 * names inserted.
 */
#include "environment/rtl_errors.h"

#include <array>
#include <charconv>
#include <string>

namespace quorvane {
namespace {

std::string ListIndexErrorText(int32_t index) {
  // The longest int32_t, -2147483648, needs 11 characters, so 16 are enough; to_chars writes no
  // terminating null, hence result.ptr as the end.
  std::array<char, 16> digits{};
  const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), index);
  std::string text = "List index out of bounds (";
  text.append(digits.data(), result.ptr);
  text.push_back(')');
  return text;
}

}  // namespace

EStringListError::EStringListError(int32_t index) : Exception(ListIndexErrorText(index)) {}

std::string AssignErrorText(std::string_view source_class, std::string_view target_class) {
  std::string text = "Cannot assign a ";
  text.append(source_class);
  text.append(" to a ");
  text.append(target_class);
  return text;
}

}  // namespace quorvane
