/*
 * Moves the exported picture between a byte buffer and its file, trying files kept in memory first
 * where QUORVANE_MEMORY_FILES is defined and the disk otherwise. Failures reported by the platform
 * calls go through one helper, which joins the display name and the system's text into an
 * EFOpenError. A picture over the limit is not an error but a false return.
 */
#include "conversion/exported_picture_file.h"

#include "conversion/memory_files.h"
#include "platform/errors.h"
#include "platform/files/descriptor_io.h"
#include "platform/files/own_file.h"
#include "platform/io_result.h"
#include "platform/os_error.h"

namespace quorvane::conversion {
namespace {

[[noreturn]] void RaiseFileError(const char* what, const std::string& shown_as, int32_t code) {
  throw EFOpenError(std::string(what) + " \"" + shown_as + "\". " + platform::OsErrorText(code));
}

}  // namespace

bool ReadExportedPicture(const std::string& path, const std::string& shown_as, std::size_t limit,
                         std::vector<std::uint8_t>& bytes) {
#if defined(QUORVANE_MEMORY_FILES)
  // A true result with `kept` still null means the path is looked up in memory but has no file
  // there, which is reported as file not found.
  if (const std::vector<std::uint8_t>* kept = nullptr; FindOwnFileInMemory(path, kept)) {
    if (kept == nullptr)
      RaiseFileError("Cannot open file", shown_as, platform::io_code::kFileNotFound);
    if (kept->size() > limit) return false;
    bytes.assign(kept->begin(), kept->end());
    return true;
  }
#endif
  const platform::OwnFileContents read =
      platform::ReadOwnFile(path, limit, platform::BeyondLimit::kNothing, bytes);
  if (read.error != 0) RaiseFileError("Cannot open file", shown_as, read.error);
  return !read.beyond_limit;
}

void WriteExportedPicture(const std::string& path, const std::string& shown_as,
                          std::span<const std::uint8_t> bytes) {
#if defined(QUORVANE_MEMORY_FILES)
  if (std::vector<std::uint8_t>* kept = CreateOwnFileInMemory(path)) {
    kept->assign(bytes.begin(), bytes.end());
    return;
  }
#endif
  platform::OpenedFile opened = platform::CreateOwnFile(path);
  if (!opened.file.IsOpen()) RaiseFileError("Cannot create file", shown_as, opened.error);
  const platform::Transfer written = platform::WriteFully(opened.file, bytes);
  if (written.error != 0) {
    RaiseFileError("Cannot create file", shown_as, platform::OsErrorCode(written.error, path));
  }
  // Must follow the write: 100 bytes written over a 300-byte picture would otherwise leave 200 old
  // bytes behind them.
  if (const int error = platform::EndOwnFileHere(opened.file); error != 0) {
    RaiseFileError("Cannot create file", shown_as, platform::OsErrorCode(error, path));
  }
  // Closing can still report a failed write, so its result counts as well.
  if (const int error = opened.file.Close(); error != 0) {
    RaiseFileError("Cannot create file", shown_as, platform::OsErrorCode(error, path));
  }
}

}  // namespace quorvane::conversion
