#include "platform/files/path_parts.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "platform/win32/wide_path.h"

namespace quorvane::platform {
namespace {

// The length of a "\\?\" or "\\.\" prefix at the start of `path`, or 0. Behind it the system
// takes the path as it is written: only "\" separates, and "/", "." and ".." are names.
std::size_t DevicePrefixLength(std::string_view path) {
  return path.starts_with("\\\\?\\") || path.starts_with("\\\\.\\") ? 4 : 0;
}

// A drive's letter and colon at the start: "C:".
bool StartsWithDrive(std::string_view path) {
  return path.size() >= 2 && path[1] == ':' &&
         ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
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

std::string UpperCase(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

// "\\.\X:\..." and "\\?\X:\..." name files on a drive, "\\?\UNC\..." files on a share; every
// other path under these prefixes reaches the system's device namespace.
bool InDeviceNamespace(std::string_view path) {
  if (path.size() < 4 || !IsPathSeparator(path[0]) || !IsPathSeparator(path[1]) ||
      (path[2] != '.' && path[2] != '?') || !IsPathSeparator(path[3])) {
    return path.starts_with("\\??\\");
  }
  const std::string_view rest = path.substr(4);
  const bool drive = rest.size() >= 3 && std::isalpha(static_cast<unsigned char>(rest[0])) &&
                     rest[1] == ':' && IsPathSeparator(rest[2]);
  const bool share = path[2] == '?' && UpperCase(rest.substr(0, 4)) == "UNC\\";
  return !drive && !share;
}

// The device a last path part stands for, as the system reads it: the part before the first
// "." or ":", without trailing blanks.
bool IsReservedDeviceName(std::string_view name) {
  name = name.substr(0, std::min(name.find('.'), name.find(':')));
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  const std::string upper = UpperCase(name);
  static constexpr std::array<std::string_view, 6> kNames = {"CON", "PRN",    "AUX",
                                                             "NUL", "CONIN$", "CONOUT$"};
  if (std::ranges::find(kNames, upper) != kNames.end()) return true;
  return upper.size() == 4 && (upper.starts_with("COM") || upper.starts_with("LPT")) &&
         upper[3] >= '1' && upper[3] <= '9';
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
  return NarrowPath(FullWidePath(WideFromWtf8(path)));
}

// Such names are refused before anything is opened, so that no device is written and no pipe's
// server sees a client come and go.
bool NamesDevice(std::string_view path) {
  if (InDeviceNamespace(path)) return true;
  // Under "\\?\" a name is taken literally: "\\?\C:\data\NUL" is an ordinary file.
  if (path.starts_with("\\\\?\\")) return false;
  const auto separator = path.find_last_of("\\/:");
  return IsReservedDeviceName(separator == std::string_view::npos ? path
                                                                  : path.substr(separator + 1));
}

char PathSeparator() {
  return '\\';
}

bool IsPathSeparator(char c) {
  return c == '\\' || c == '/';
}

std::string JoinPath(std::string_view folder, std::string_view name) {
  if (folder.empty()) return std::string(name);
  // Keeps the separator of a root, "\" or "C:\".
  while (folder.size() > 1 && IsPathSeparator(folder.back()) &&
         !(folder.size() == 3 && StartsWithDrive(folder))) {
    folder.remove_suffix(1);
  }
  std::string joined(folder);
  const bool ends_open =
      IsPathSeparator(joined.back()) || (joined.size() == 2 && StartsWithDrive(joined));
  if (!ends_open) joined += PathSeparator();
  return joined.append(name);
}

std::string PathALinkLeadsTo(const std::string& path) {
  return path;
}

}  // namespace quorvane::platform
