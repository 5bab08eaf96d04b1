#include "platform/files/path_parts.h"

#include <windows.h>

#include <vector>

#include "platform/win32/wide_path.h"
#include "text/wtf8.h"

namespace quorvane::platform {
namespace {

// The length of a "\\?\" or "\\.\" prefix at the start of `path`, or 0. Behind it the system
// takes the path as it is written: only "\" separates, and "/", "." and ".." are names.
std::size_t DevicePrefixLength(std::string_view path) {
  return path.starts_with("\\\\?\\") || path.starts_with("\\\\.\\") ? 4 : 0;
}

PathParts SplitUnprefixed(std::string_view path, std::string_view separators) {
  const auto separator = path.find_last_of(separators);
  if (separator == std::string_view::npos) return {"", std::string(path)};
  std::string name(path.substr(separator + 1));
  // "C:name" names a file in drive C's current folder; "\name" and "C:\name" one in a root.
  const bool root = path[separator] == ':' || separator == 0 || (separator == 2 && path[1] == ':');
  return {std::string(path.substr(0, root ? separator + 1 : separator)), std::move(name)};
}

}  // namespace

PathParts SplitPath(std::string_view path) {
  const std::size_t prefix = DevicePrefixLength(path);
  if (prefix == 0) return SplitUnprefixed(path, "\\/:");
  // "\\?\C:\name" is a file in the root of C:, whose folder is "\\?\C:\" (not the volume
  // "\\?\C:").
  PathParts parts = SplitUnprefixed(path.substr(prefix), "\\");
  if (parts.folder.empty()) return {"", std::string(path)};
  parts.folder.insert(0, path.substr(0, prefix));
  return parts;
}

std::string AbsolutePath(const std::string& path) {
  if (path.empty() || DevicePrefixLength(path) != 0) return path;
  const std::u16string units = text::Utf16FromWtf8(path);
  const std::wstring wide(units.begin(), units.end());
  const DWORD needed = ::GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
  if (needed == 0) return path;
  std::vector<wchar_t> full(needed);
  const DWORD length = ::GetFullPathNameW(wide.c_str(), needed, full.data(), nullptr);
  if (length == 0 || length >= needed) return path;
  return NarrowPath(std::wstring_view(full.data(), length));
}

char PathSeparator() {
  return '\\';
}

}  // namespace quorvane::platform
