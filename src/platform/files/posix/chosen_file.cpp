/*
 * Opens files by path for reading, or tells why that fails. Two of the functions open first and
 * then look at the descriptor, so the answer is about the very file opened. OpenInputFile asks the
 * path for its kind and size before opening, and gives each failure its own value.
 */
#include "platform/files/chosen_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/io_result.h"
#include "platform/os_error.h"

namespace quorvane::platform {

OpenedFile OpenChosenFileForReading(const std::string& path) {
  // Not blocking, so that a named pipe chosen by mistake cannot stall the program.
  OwnedDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (!file.IsOpen()) return {OwnedDescriptor(), OsErrorCode(errno, path)};
  struct stat info {};
  // Opening a folder read-only succeeds on POSIX systems, so a folder has to be recognised from
  // the open descriptor.
  if (::fstat(static_cast<int>(file.Get()), &info) == 0 && S_ISDIR(info.st_mode)) {
    return {OwnedDescriptor(), io_code::kAccessDenied};
  }
  return {std::move(file), 0};
}

std::optional<std::string> WhyFileIsUnreadable(const std::string& native_path) {
  // Non-blocking, so that a named pipe without a writer does not hold the window up.
  const int descriptor = ::open(native_path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (descriptor < 0) return std::strerror(errno);
  struct stat info {};
  const bool folder = ::fstat(descriptor, &info) == 0 && S_ISDIR(info.st_mode);
  ::close(descriptor);
  if (folder) return std::strerror(EISDIR);
  return std::nullopt;
}

InputFile OpenInputFile(const std::string& path) {
  InputFile input;
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) {
    input.failure = InputFile::Failure::kIsFolder;
    return input;
  }
  // An error of the folder check is overwritten here, so a missing file ends as kSizeUnknown with
  // the system's reason.
  input.size = std::filesystem::file_size(path, error);
  if (error) {
    input.failure = InputFile::Failure::kSizeUnknown;
    input.reason = error.message();
    return input;
  }
  input.file.Reset(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!input.file.IsOpen()) {
    input.failure = InputFile::Failure::kNotOpened;
    input.reason = SystemErrorText(errno);
  }
  return input;
}

}  // namespace quorvane::platform
