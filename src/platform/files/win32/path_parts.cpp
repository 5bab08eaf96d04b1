#include "platform/files/path_parts.h"

#include <windows.h>

#include <cctype>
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

// "C:\name", "C:/name" and "\\server\share\name": a path that names its drive and its folder
// from the root, which is taken as it is written.
bool IsAbsolute(std::string_view path) {
  const auto separator = [](char c) { return c == '\\' || c == '/'; };
  if (path.size() >= 2 && separator(path[0]) && separator(path[1])) return true;
  return path.size() >= 3 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':' &&
         separator(path[2]);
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
  // An absolute path keeps its spelling ("/" stays "/"); a relative one is completed as the
  // system completes it.
  if (path.empty() || IsAbsolute(path)) return path;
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
