#include "conversion/exported_picture_file.h"

#include "platform/errors.h"
#include "platform/files/descriptor_io.h"
#include "platform/files/own_file.h"
#include "platform/os_error.h"

namespace quorvane::conversion {
namespace {

[[noreturn]] void RaiseFileError(const char* what, const std::string& shown_as, int32_t code) {
  throw EFOpenError(std::string(what) + " \"" + shown_as + "\". " + platform::OsErrorText(code));
}

}  // namespace

bool ReadExportedPicture(const std::string& path, const std::string& shown_as, std::size_t limit,
                         std::vector<std::uint8_t>& bytes) {
  const platform::OwnFileContents read =
      platform::ReadOwnFile(path, limit, platform::BeyondLimit::kNothing, bytes);
  if (read.error != 0) RaiseFileError("Cannot open file", shown_as, read.error);
  return !read.beyond_limit;
}

void WriteExportedPicture(const std::string& path, const std::string& shown_as,
                          std::span<const std::uint8_t> bytes) {
  platform::OpenedFile opened = platform::CreateOwnFile(path);
  if (!opened.file.IsOpen()) RaiseFileError("Cannot create file", shown_as, opened.error);
  const platform::Transfer written = platform::WriteFully(opened.file, bytes);
  if (written.error != 0) {
    RaiseFileError("Cannot create file", shown_as, platform::OsErrorCode(written.error, path));
  }
  if (const int error = opened.file.Close(); error != 0) {
    RaiseFileError("Cannot create file", shown_as, platform::OsErrorCode(error, path));
  }
}

}  // namespace quorvane::conversion
