#include "platform/files/folder_creation.h"

#include <windows.h>

#include <cstdint>

#include "platform/errors.h"
#include "platform/files/folder_listing.h"
#include "platform/files/path_parts.h"
#include "platform/os_error.h"
#include "platform/win32/wide_path.h"

namespace quorvane::platform {
namespace {

bool IsSeparator(char c) {
  return c == '/' || c == '\\';
}

// Keeps the separator of a drive's root ("C:\") and of the root itself.
std::string WithoutTrailingSeparators(std::string path) {
  while (path.size() > 1 && IsSeparator(path.back()) && path[path.size() - 2] != ':') {
    path.pop_back();
  }
  return path;
}

}  // namespace

std::string MakeFolderCommand(const std::string& path) {
  // cmd.exe splits words at blanks and reads & | < > ^ ( ) , ; = as its own; a path cannot
  // hold a double quote, so quoting it is enough.
  const bool plain =
      !path.empty() && path.find_first_of(" \t&|<>^(),;=%!'`+[]{}") == std::string::npos;
  return "mkdir " + (plain ? path : "\"" + path + "\"");
}

std::optional<std::string> MakeFolder(const std::string& path) {
  if (::CreateDirectoryW(WidePath(path).c_str(), nullptr)) return std::nullopt;
  const int error = static_cast<int>(::GetLastError());
  if (error == ERROR_ALREADY_EXISTS && IsFolder(path)) return std::nullopt;
  return SystemErrorText(error);
}

void MakeFolderWithParents(const std::string& path) {
  const std::string folder = WithoutTrailingSeparators(path);
  if (folder.empty() || IsFolder(folder)) return;
  const std::string parent = SplitPath(folder).folder;
  if (!parent.empty() && parent != folder) MakeFolderWithParents(parent);
  if (::CreateDirectoryW(WidePath(folder).c_str(), nullptr) != 0) return;
  const DWORD error = ::GetLastError();
  // Another program may make the same folder at the same moment: that is no failure.
  if (error == ERROR_ALREADY_EXISTS && IsFolder(folder)) return;
  throw EFolderNotMade(folder, OsErrorText(static_cast<std::int32_t>(error)));
}

}  // namespace quorvane::platform
