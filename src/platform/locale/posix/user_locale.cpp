/*
 * Asks ICU for the decimal separator of a numeric locale and converts it to UTF-8. A failed ICU
 * call or an empty symbol gives ".", so the caller needs no error path of its own.
 */
#include "platform/locale/user_locale.h"

#include <unicode/unum.h>
#include <unicode/ustring.h>

#include <array>
#include <memory>

namespace quorvane::platform {

std::string DecimalSeparator(std::string_view numeric_locale) {
  UErrorCode status = U_ZERO_ERROR;
  const std::string locale = IcuLocaleName(numeric_locale);
  std::unique_ptr<UNumberFormat, decltype(&unum_close)> format(
      unum_open(UNUM_DECIMAL, nullptr, 0, locale.c_str(), nullptr, &status), &unum_close);
  if (U_FAILURE(status)) return ".";
  std::array<UChar, 8> symbol{};
  const int32_t length = unum_getSymbol(format.get(), UNUM_DECIMAL_SEPARATOR_SYMBOL, symbol.data(),
                                        static_cast<int32_t>(symbol.size()), &status);
  if (U_FAILURE(status) || length <= 0) return ".";
  // Eight UTF-16 units need at most 24 bytes of UTF-8, so they fit.
  std::array<char, 32> utf8{};
  int32_t utf8_length = 0;
  u_strToUTF8(utf8.data(), static_cast<int32_t>(utf8.size()), &utf8_length, symbol.data(), length,
              &status);
  if (U_FAILURE(status)) return ".";
  return std::string(utf8.data(), static_cast<std::size_t>(utf8_length));
}

}  // namespace quorvane::platform
