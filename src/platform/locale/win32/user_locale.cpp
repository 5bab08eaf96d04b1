#include "platform/locale/user_locale.h"

#include <windows.h>

#include <array>

#include "platform/win32/wide_text.h"

namespace quorvane::platform {

std::string DecimalSeparator(std::string_view numeric_locale) {
  const std::wstring name = WideLocaleName(numeric_locale);
  // The separator is at most three characters (LOCALE_SDECIMAL), with room for the zero.
  std::array<wchar_t, 8> symbol{};
  const int length =
      GetLocaleInfoEx(name.empty() ? LOCALE_NAME_USER_DEFAULT : name.c_str(), LOCALE_SDECIMAL,
                      symbol.data(), static_cast<int>(symbol.size()));
  if (length <= 1) return ".";
  return Utf8FromWide(std::wstring_view(symbol.data(), static_cast<std::size_t>(length - 1)));
}

}  // namespace quorvane::platform
