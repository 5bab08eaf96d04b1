#include "platform/files/chosen_file.h"

#include <fcntl.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "platform/os_error.h"

namespace quorvane::platform {

InputFile OpenInputFile(const std::string& path) {
  InputFile input;
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) {
    input.failure = InputFile::Failure::kIsFolder;
    return input;
  }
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
