#include "platform/win32/wide_text.h"

#include <windows.h>

#include <limits>

#include "platform/locale/user_locale.h"

namespace quorvane::platform {
namespace {

// Texts here are names, paths and record fields, far below the lengths the conversions take;
// a longer one converts to nothing, as a text the system refuses does.
constexpr std::size_t kLongestText = std::numeric_limits<int>::max() / 4;

}  // namespace

std::wstring WideFromBytes(unsigned code_page, std::string_view bytes) {
  if (bytes.empty() || bytes.size() > kLongestText) return {};
  const int size = static_cast<int>(bytes.size());
  const int length = MultiByteToWideChar(code_page, 0, bytes.data(), size, nullptr, 0);
  if (length <= 0) return {};
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(code_page, 0, bytes.data(), size, wide.data(), length);
  return wide;
}

std::string BytesFromWide(unsigned code_page, std::wstring_view wide) {
  if (wide.empty() || wide.size() > kLongestText) return {};
  // UTF-8 holds every character and takes neither flag nor replacement.
  const bool unicode = code_page == CP_UTF8;
  const DWORD flags = unicode ? 0 : WC_NO_BEST_FIT_CHARS;
  const char* missing = unicode ? nullptr : "?";
  const int size = static_cast<int>(wide.size());
  const int length =
      WideCharToMultiByte(code_page, flags, wide.data(), size, nullptr, 0, missing, nullptr);
  if (length <= 0) return {};
  std::string bytes(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(code_page, flags, wide.data(), size, bytes.data(), length, missing, nullptr);
  return bytes;
}

std::wstring WideLocaleName(std::string_view locale_setting) {
  // Locale names are ASCII.
  const std::string name = WindowsLocaleName(locale_setting);
  return std::wstring(name.begin(), name.end());
}

}  // namespace quorvane::platform
