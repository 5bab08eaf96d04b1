#include "platform/long_double_chars.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace quorvane::platform {

// MinGW-w64's own strtold (David Gay's correctly rounding reader) fills all 64 bits of the
// x87 mantissa and says "out of range" for the same values as glibc's strtold, which
// libstdc++'s from_chars uses on Linux; as there, the value is left as it was then. It reads
// the C locale's decimal point: the program never changes the C library's locale.
std::from_chars_result LongDoubleFromChars(const char* first, const char* last,
                                           long double& value) {
  const std::string text(first, last);
  char* end = nullptr;
  errno = 0;
  const long double read = __mingw_strtold(text.c_str(), &end);
  const auto used = end - text.c_str();
  if (used == 0) return {first, std::errc::invalid_argument};
  if (errno == ERANGE) return {first + used, std::errc::result_out_of_range};
  value = read;
  return {first + used, std::errc()};
}

}  // namespace quorvane::platform
