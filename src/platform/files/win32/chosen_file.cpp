/*
 * Opens files for reading by path and turns away whatever is not on a disk. Paths that name a
 * device are refused before the open, and the opened handle's type is checked after it, since a
 * path can pass the first test and still lead to a pipe or device. WhyFileIsUnreadable makes the
 * same open as a trial and keeps just the reason, while OpenInputFile also reports the size and
 * tells folders apart.
 */
#include "platform/files/chosen_file.h"

#include <windows.h>

#include <utility>

#include "platform/files/path_parts.h"
#include "platform/io_result.h"
#include "platform/os_error.h"
#include "platform/win32/wide_path.h"

namespace quorvane::platform {
namespace {

InputFile Failed(InputFile::Failure failure, DWORD error) {
  InputFile input;
  input.failure = failure;
  input.reason = SystemErrorText(static_cast<int>(error));
  return input;
}

}  // namespace

// Other programs may go on writing the file while it is open, but not delete or rename it, as
// FILE_SHARE_DELETE is not given.
OpenedFile OpenChosenFileForReading(const std::string& path) {
  if (NamesDevice(path)) return {OwnedDescriptor(), io_code::kAccessDenied};
  // A folder cannot be opened this way: the system refuses it as access denied.
  OwnedDescriptor file(reinterpret_cast<OwnedDescriptor::Native>(
      ::CreateFileW(WidePath(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)));
  if (!file.IsOpen()) return {OwnedDescriptor(), static_cast<int32_t>(::GetLastError())};
  if (::GetFileType(reinterpret_cast<HANDLE>(file.Get())) != FILE_TYPE_DISK) {
    return {OwnedDescriptor(), io_code::kAccessDenied};
  }
  return {std::move(file), 0};
}

std::optional<std::string> WhyFileIsUnreadable(const std::string& native_path) {
  // The trial handle closes on return, so a later open can still fail.
  const OpenedFile opened = OpenChosenFileForReading(native_path);
  if (!opened.file.IsOpen()) return SystemErrorText(opened.error);
  return std::nullopt;
}

// Opened once, so that the size and the bytes are those of one and the same file. Folders
// open only with backup semantics, which is how they are told apart here.
InputFile OpenInputFile(const std::string& path) {
  if (NamesDevice(path)) return Failed(InputFile::Failure::kSizeUnknown, ERROR_ACCESS_DENIED);
  InputFile input;
  input.file.Reset(reinterpret_cast<OwnedDescriptor::Native>(
      ::CreateFileW(WidePath(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr)));
  if (!input.file.IsOpen()) return Failed(InputFile::Failure::kSizeUnknown, ::GetLastError());
  const auto handle = reinterpret_cast<HANDLE>(input.file.Get());
  BY_HANDLE_FILE_INFORMATION info{};
  if (::GetFileType(handle) != FILE_TYPE_DISK) {
    return Failed(InputFile::Failure::kSizeUnknown, ERROR_ACCESS_DENIED);
  }
  if (!::GetFileInformationByHandle(handle, &info)) {
    return Failed(InputFile::Failure::kSizeUnknown, ::GetLastError());
  }
  // The system reports no error for a folder, so `reason` is not set; the handle is closed before
  // returning.
  if ((info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    input.file.Close();
    input.failure = InputFile::Failure::kIsFolder;
    return input;
  }
  // Widened before the shift: high 1 and low 5 give 4294967301 bytes.
  input.size = (std::uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow;
  return input;
}

}  // namespace quorvane::platform
