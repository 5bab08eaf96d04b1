#include "platform/win32/wide_path.h"

#include <windows.h>

#include <vector>

#include "text/wtf8.h"

namespace quorvane::platform {
namespace {

// Below MAX_PATH by the room of an 8.3 file name, the limit for a folder that is created.
constexpr std::size_t kLongestClassicPath = MAX_PATH - 12;

bool HasDevicePrefix(std::wstring_view path) {
  return path.starts_with(L"\\\\?\\") || path.starts_with(L"\\\\.\\") ||
         path.starts_with(L"\\??\\");
}

}  // namespace

std::wstring WideFromWtf8(std::string_view path) {
  const std::u16string units = text::Utf16FromWtf8(path);
  return std::wstring(units.begin(), units.end());
}

std::wstring FullWidePath(const std::wstring& path) {
  const DWORD needed = ::GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
  if (needed == 0) return path;
  std::vector<wchar_t> full(needed);
  const DWORD length = ::GetFullPathNameW(path.c_str(), needed, full.data(), nullptr);
  if (length == 0 || length >= needed) return path;
  return std::wstring(full.data(), length);
}

std::wstring WidePath(std::string_view path) {
  std::wstring wide = WideFromWtf8(path);
  if (wide.size() < kLongestClassicPath || HasDevicePrefix(wide)) return wide;
  // The prefix turns off the system's cleaning of the path ("/" to "\", "." and ".."), so the
  // full path is made first.
  const std::wstring full = FullWidePath(wide);
  if (full.starts_with(L"\\\\")) return L"\\\\?\\UNC\\" + full.substr(2);
  return L"\\\\?\\" + full;
}

std::string NarrowPath(std::wstring_view wide) {
  return text::Wtf8FromUtf16(std::u16string(wide.begin(), wide.end()));
}

}  // namespace quorvane::platform
