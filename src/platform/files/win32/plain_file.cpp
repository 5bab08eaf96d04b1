#include "platform/files/win32/plain_file.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "platform/files/path_parts.h"

namespace quorvane::platform {
namespace {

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

bool NamesDevice(std::string_view path) {
  if (InDeviceNamespace(path)) return true;
  // Under "\\?\" a name is taken literally: "\\?\C:\data\NUL" is an ordinary file.
  if (path.starts_with("\\\\?\\")) return false;
  const auto separator = path.find_last_of("\\/:");
  return IsReservedDeviceName(separator == std::string_view::npos ? path
                                                                  : path.substr(separator + 1));
}

bool IsPlainDiskFile(HANDLE file, bool single_name) {
  if (::GetFileType(file) != FILE_TYPE_DISK) return false;
  BY_HANDLE_FILE_INFORMATION info{};
  if (!::GetFileInformationByHandle(file, &info)) return false;
  if ((info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0) {
    return false;
  }
  return !single_name || info.nNumberOfLinks <= 1;
}

}  // namespace quorvane::platform
