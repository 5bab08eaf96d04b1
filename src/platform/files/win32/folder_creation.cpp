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

// Keeps the separator of a drive's root ("C:\") and of the root itself.
std::string WithoutTrailingSeparators(std::string path) {
  while (path.size() > 1 && IsPathSeparator(path.back()) && path[path.size() - 2] != ':') {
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

void MakeFoldersBelow(const std::string& base, const std::string& relative) {
  std::string path = base;
  for (const std::string& name : PathNames(relative)) {
    path = JoinPath(path, name);
    const std::wstring wide = WidePath(path);
    if (::CreateDirectoryW(wide.c_str(), nullptr) == 0) {
      const DWORD error = ::GetLastError();
      if (error != ERROR_ALREADY_EXISTS) {
        throw EFolderNotMade(path, OsErrorText(static_cast<std::int32_t>(error)));
      }
    }
    // Looked at without following anything: a link or junction is a reparse point.
    const DWORD attributes = ::GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
      throw EFolderNotMade(path, OsErrorText(static_cast<std::int32_t>(::GetLastError())));
    }
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
      throw EFolderNotMade(path, "it is a link or junction, which is not followed");
    }
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
      throw EFolderNotMade(path, OsErrorText(ERROR_ALREADY_EXISTS));
    }
  }
}

}  // namespace quorvane::platform
