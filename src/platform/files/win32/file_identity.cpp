#include "platform/files/file_identity.h"

#include <windows.h>

#include <string>

#include "platform/files/descriptor_io.h"
#include "platform/files/path_parts.h"
#include "platform/win32/wide_path.h"

namespace quorvane::platform {
namespace {

// Opened for its attributes only, so that no other program's sharing stands in the way;
// links and junctions are followed to what they name.
OwnedDescriptor OpenForIdentity(const std::wstring& path) {
  return OwnedDescriptor(reinterpret_cast<OwnedDescriptor::Native>(::CreateFileW(
      path.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr)));
}

std::optional<FileIdentity> IdentityOfOpen(const OwnedDescriptor& file) {
  BY_HANDLE_FILE_INFORMATION info{};
  if (!file.IsOpen() ||
      ::GetFileInformationByHandle(reinterpret_cast<HANDLE>(file.Get()), &info) == 0) {
    return std::nullopt;
  }
  return FileIdentity{info.dwVolumeSerialNumber,
                      (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow};
}

}  // namespace

std::optional<FileIdentity> IdentityOf(const std::string& path) {
  return IdentityOfOpen(OpenForIdentity(WidePath(path)));
}

bool LiesWithin(const std::string& path, const FileIdentity& folder) {
  const OwnedDescriptor file = OpenForIdentity(WidePath(path));
  if (!file.IsOpen()) return false;
  // The final path names no link, so its folders, from the innermost up to the root, are
  // the folders it lies in.
  const HANDLE handle = reinterpret_cast<HANDLE>(file.Get());
  const DWORD length = ::GetFinalPathNameByHandleW(handle, nullptr, 0, FILE_NAME_NORMALIZED);
  if (length == 0) return false;
  std::wstring resolved(length, L'\0');
  const DWORD written =
      ::GetFinalPathNameByHandleW(handle, resolved.data(), length, FILE_NAME_NORMALIZED);
  if (written == 0 || written >= length) return false;
  resolved.resize(written);
  for (std::string step = NarrowPath(resolved);;) {
    if (IdentityOf(step) == folder) return true;
    const std::string up = SplitPath(step).folder;
    if (up.empty() || up == step) return false;
    step = up;
  }
}

}  // namespace quorvane::platform
