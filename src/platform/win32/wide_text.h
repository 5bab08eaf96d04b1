#pragma once

#include <string>
#include <string_view>

// Conversions between the program's 8-bit texts and the UTF-16 texts of the Windows API.
namespace quorvane::platform {

// 8-bit text in a code page (CP_ACP, CP_UTF8, 1253, ...) as UTF-16. Bytes the code page does
// not define become what the system maps them to; empty when the system refuses the text.
std::wstring WideFromBytes(unsigned code_page, std::string_view bytes);

// UTF-16 text in a code page. Characters the code page cannot hold become "?": never the
// nearest look-alike ("best fit"), which could turn one name into another that exists.
std::string BytesFromWide(unsigned code_page, std::wstring_view wide);

inline std::string Utf8FromWide(std::wstring_view wide) {
  return BytesFromWide(65001, wide);  // CP_UTF8
}

// A locale setting as the wide Windows locale name (WindowsLocaleName); empty for none.
std::wstring WideLocaleName(std::string_view locale_setting);

}  // namespace quorvane::platform
