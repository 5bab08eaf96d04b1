#include "platform/regular_file.h"

#include <windows.h>

#include <utility>

#include "platform/io_result.h"
#include "platform/win32/plain_file.h"
#include "platform/win32/wide_path.h"

namespace quorvane::platform {
namespace {

OpenedFile Refused() {
  return {OwnedDescriptor(), io_code::kAccessDenied};
}

OpenedFile Failed() {
  return {OwnedDescriptor(), static_cast<int32_t>(::GetLastError())};
}

OwnedDescriptor Opened(HANDLE handle) {
  return OwnedDescriptor(reinterpret_cast<OwnedDescriptor::Native>(handle));
}

// A reparse point is opened as itself, never followed, and then refused with anything else
// that is not a plain file, also a file with a second hard link: someone else may have made
// that name for a file of theirs, which writing would reach and reading would take for the
// program's own. While the file is open other programs may read it, not write it.
OpenedFile OpenOwn(const std::string& path, DWORD access, DWORD disposition) {
  if (NamesDevice(path)) return Refused();
  OwnedDescriptor file(
      Opened(::CreateFileW(WidePath(path).c_str(), access, FILE_SHARE_READ, nullptr, disposition,
                           FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr)));
  if (!file.IsOpen()) return Failed();
  if (!IsPlainDiskFile(reinterpret_cast<HANDLE>(file.Get()), true)) return Refused();
  return {std::move(file), 0};
}

}  // namespace

OpenedFile OpenRegularFileForReading(const std::string& path) {
  return OpenOwn(path, GENERIC_READ, OPEN_EXISTING);
}

OpenedFile CreateRegularFile(const std::string& path) {
  // Truncated only once it is known to be a plain file of its own.
  OpenedFile opened = OpenOwn(path, GENERIC_WRITE, OPEN_ALWAYS);
  if (opened.file.IsOpen() && !::SetEndOfFile(reinterpret_cast<HANDLE>(opened.file.Get()))) {
    return Failed();
  }
  return opened;
}

OpenedFile OpenChosenFileForReading(const std::string& path) {
  if (NamesDevice(path)) return Refused();
  // A folder cannot be opened this way: the system refuses it as access denied.
  OwnedDescriptor file(
      Opened(::CreateFileW(WidePath(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                           nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)));
  if (!file.IsOpen()) return Failed();
  if (::GetFileType(reinterpret_cast<HANDLE>(file.Get())) != FILE_TYPE_DISK) return Refused();
  return {std::move(file), 0};
}

}  // namespace quorvane::platform
