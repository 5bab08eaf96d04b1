#include "text/long_double_chars.h"

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <string>
#include <system_error>

namespace quorvane::text {

// MinGW-w64's own strtold (David Gay's correctly rounding reader) fills all 64 bits of the
// x87 mantissa and says "out of range" for the same values as glibc's strtold, which
// libstdc++'s from_chars uses on Linux; as there, the value is left as it was then. It reads
// the C library locale's decimal point, so where a program has switched the C library to a
// locale with another one, the text is given to it in that locale's spelling: the point
// becomes the locale's separator, and the separator itself a byte that ends the number, as a
// comma does in the C locale.
std::from_chars_result LongDoubleFromChars(const char* first, const char* last,
                                           long double& value) {
  std::string text(first, last);
  const char* point = std::localeconv()->decimal_point;
  if (point[0] != '.' && point[0] != '\0' && point[1] == '\0') {
    for (char& c : text) {
      if (c == point[0]) {
        c = '\x01';
      } else if (c == '.') {
        c = point[0];
      }
    }
  }
  char* end = nullptr;
  errno = 0;
  const long double read = __mingw_strtold(text.c_str(), &end);
  const auto used = end - text.c_str();
  if (used == 0) return {first, std::errc::invalid_argument};
  if (errno == ERANGE) return {first + used, std::errc::result_out_of_range};
  value = read;
  return {first + used, std::errc()};
}

}  // namespace quorvane::text
