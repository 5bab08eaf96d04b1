#include "platform/files/own_file.h"

#include <windows.h>

#include <utility>

#include "platform/files/path_parts.h"
#include "platform/files/win32/plain_disk_file.h"
#include "platform/io_result.h"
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

OpenedFile OpenOwnFileForReading(const std::string& path) {
  return OpenOwn(path, GENERIC_READ, OPEN_EXISTING);
}

OpenedFile CreateOwnFile(const std::string& path) {
  return OpenOwn(path, GENERIC_WRITE, OPEN_ALWAYS);
}

int EndOwnFileHere(const OwnedDescriptor& file) {
  if (::SetEndOfFile(reinterpret_cast<HANDLE>(file.Get()))) return 0;
  return static_cast<int>(::GetLastError());
}

}  // namespace quorvane::platform
