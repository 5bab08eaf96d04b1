/*
 * Lists a folder's entries and answers single questions about a path: whether it is a folder,
 * whether its name is taken, when it was last changed. A listing takes kind and size straight from
 * the search data and opens an entry only when it is a reparse point, to learn what it leads to.
 * IsFolder and LastModified follow links in the same way, whereas LookAtName looks at the name
 * itself.
 */
#include "platform/files/folder_listing.h"

#include <windows.h>

#include <algorithm>

#include "platform/files/descriptor_io.h"
#include "platform/os_error.h"
#include "platform/win32/wide_path.h"

namespace quorvane::platform {
namespace {

std::string ErrorText(DWORD error) {
  return OsErrorText(static_cast<int32_t>(error));
}

// "C:\" and "*" give "C:\*", while "C:\data" and "*" give "C:\data\*".
std::string JoinedPath(const std::string& folder, const std::string& name) {
  if (!folder.empty() && (folder.back() == '\\' || folder.back() == '/')) return folder + name;
  return folder + '\\' + name;
}

// The file or folder that `path` leads to, links followed; false when it cannot be reached.
bool LookThrough(const std::string& path, BY_HANDLE_FILE_INFORMATION& info) {
  // Reading attributes only: no data access, so no other program's sharing is in the way.
  const OwnedDescriptor file(reinterpret_cast<OwnedDescriptor::Native>(
      ::CreateFileW(WidePath(path).c_str(), FILE_READ_ATTRIBUTES,
                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                    FILE_FLAG_BACKUP_SEMANTICS, nullptr)));
  return file.IsOpen() &&
         ::GetFileInformationByHandle(reinterpret_cast<HANDLE>(file.Get()), &info) != 0;
}

// Joins the two 32-bit halves of a size or a file time; without the widening, a shift by 32 would
// be undefined.
std::uint64_t SizeOf(DWORD high, DWORD low) {
  return (std::uint64_t{high} << 32) | low;
}

FolderEntry EntryOf(const std::string& folder, const WIN32_FIND_DATAW& found) {
  FolderEntry listed;
  listed.path = JoinedPath(folder, NarrowPath(found.cFileName));
  const DWORD attributes = found.dwFileAttributes;
  if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) {
    listed.kind = (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? FolderEntry::Kind::kFolder
                                                               : FolderEntry::Kind::kFile;
    listed.size = SizeOf(found.nFileSizeHigh, found.nFileSizeLow);
    if (listed.kind == FolderEntry::Kind::kFolder) listed.size = 0;
    return listed;
  }
  // A symbolic link or junction: looked at through, never gone into.
  BY_HANDLE_FILE_INFORMATION target{};
  if (!LookThrough(listed.path, target)) {
    listed.kind = FolderEntry::Kind::kUnreadable;
    listed.reason = ErrorText(::GetLastError());
  } else if ((target.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
    listed.kind = FolderEntry::Kind::kFile;
    listed.size = SizeOf(target.nFileSizeHigh, target.nFileSizeLow);
  }
  return listed;
}

// Matches just "." and "..", so names such as ".git" or "..a" stay in the listing.
bool IsDotEntry(const wchar_t* name) {
  return name[0] == L'.' && (name[1] == L'\0' || (name[1] == L'.' && name[2] == L'\0'));
}

// Search handles must be ended with FindClose, not with the CloseHandle that OwnedDescriptor
// calls. Copying is deleted so that a search is closed once.
class FindHandle {
 public:
  explicit FindHandle(HANDLE handle) : handle_(handle) {}
  ~FindHandle() {
    if (handle_ != INVALID_HANDLE_VALUE) ::FindClose(handle_);
  }
  FindHandle(const FindHandle&) = delete;
  FindHandle& operator=(const FindHandle&) = delete;
  HANDLE Get() const { return handle_; }

 private:
  HANDLE handle_;
};

}  // namespace

FolderListing ListFolder(const std::string& folder) {
  FolderListing listing;
  WIN32_FIND_DATAW found{};
  const FindHandle search(::FindFirstFileExW(WidePath(JoinedPath(folder, "*")).c_str(),
                                             FindExInfoBasic, &found, FindExSearchNameMatch,
                                             nullptr, FIND_FIRST_EX_LARGE_FETCH));
  if (search.Get() == INVALID_HANDLE_VALUE) {
    // A drive's root holds no "." entry, so an empty one has nothing to find.
    const DWORD error = ::GetLastError();
    // The error was saved first because IsFolder makes system calls of its own, which may replace
    // it.
    if (error != ERROR_FILE_NOT_FOUND || !IsFolder(folder)) listing.failure = ErrorText(error);
    return listing;
  }
  // The first entry is already in `found` from opening the search, so it is handled before the
  // next one is fetched.
  do {
    if (!IsDotEntry(found.cFileName)) listing.entries.push_back(EntryOf(folder, found));
  } while (::FindNextFileW(search.Get(), &found));
  // FindNextFileW returns false both at the end and on failure, and the last error tells them
  // apart. After a failure, the entries found so far are still returned along with `failure`.
  if (const DWORD error = ::GetLastError(); error != ERROR_NO_MORE_FILES) {
    listing.failure = ErrorText(error);
  }
  // The paths share one folder prefix, so this orders the entries by name, whatever order the file
  // system gave.
  std::ranges::sort(listing.entries, {}, &FolderEntry::path);
  return listing;
}

bool IsFolder(const std::string& path) {
  BY_HANDLE_FILE_INFORMATION info{};
  return LookThrough(path, info) && (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

NameInUse LookAtName(const std::string& path) {
  // Attributes are read without following a link, so a link whose target is gone still counts as a
  // name in use.
  if (::GetFileAttributesW(WidePath(path).c_str()) != INVALID_FILE_ATTRIBUTES) return {true, {}};
  const int error = static_cast<int>(::GetLastError());
  if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return {false, {}};
  // Neither in use nor known to be free: the text tells this case from a missing name.
  return {false, SystemErrorText(error)};
}

std::optional<ModificationTime> LastModified(const std::string& path) {
  BY_HANDLE_FILE_INFORMATION info{};
  if (!LookThrough(path, info)) return std::nullopt;
  // Windows counts in units of 100 ns since 1601.
  const std::uint64_t ticks =
      SizeOf(info.ftLastWriteTime.dwHighDateTime, info.ftLastWriteTime.dwLowDateTime);
  // 15'000'000 ticks give 1 second and 500'000'000 ns. The seconds still count from 1601, not from
  // 1970.
  return ModificationTime{static_cast<std::int64_t>(ticks / 10'000'000),
                          static_cast<std::int64_t>(ticks % 10'000'000) * 100};
}

}  // namespace quorvane::platform
