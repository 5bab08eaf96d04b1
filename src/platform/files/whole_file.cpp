/*
 * Reads or writes a file in one call, raising EFOpenError for failures of the system. A file
 * larger than the caller's limit is no such failure: ReadWholeFile returns false for it. The path
 * is what gets opened, while shown_as appears only in messages. Builds with memory files try those
 * first and reach the disk only when the path is not served from memory.
 */
#include "platform/files/whole_file.h"

#include <algorithm>

#include "platform/errors.h"
#include "platform/files/descriptor_io.h"
#include "platform/files/memory_files.h"
#include "platform/files/own_file.h"
#include "platform/io_result.h"
#include "platform/os_error.h"

namespace quorvane::platform {
namespace {

std::string FileErrorText(const char* what, const std::string& shown_as, int32_t os_error) {
  return std::string(what) + " \"" + shown_as + "\". " + OsErrorText(os_error);
}

// The path goes along because OsErrorCode needs it to turn the system's error into the program's
// code; opened.error is already such a code and therefore skips this function.
[[noreturn]] void RaiseFileError(const char* what, const std::string& path,
                                 const std::string& shown_as, int system_error) {
  throw EFOpenError(FileErrorText(what, shown_as, OsErrorCode(system_error, path)));
}

}  // namespace

bool ReadWholeFile(const std::string& path, const std::string& shown_as, std::size_t limit,
                   std::vector<std::uint8_t>& bytes) {
#if defined(QUORVANE_MEMORY_FILES)
  if (const std::vector<std::uint8_t>* kept = nullptr; FindOwnFileInMemory(path, kept)) {
    if (kept == nullptr) {
      throw EFOpenError(FileErrorText("Cannot open file", shown_as, io_code::kFileNotFound));
    }
    // Returning here leaves bytes as the caller passed it.
    if (kept->size() > limit) return false;
    bytes.assign(kept->begin(), kept->end());
    return true;
  }
#endif
  const OpenedFile opened = OpenOwnFileForReading(path);
  if (!opened.file.IsOpen()) {
    throw EFOpenError(FileErrorText("Cannot open file", shown_as, opened.error));
  }
  const FileSize stated = SizeOfFile(opened.file);
  if (stated.error != 0) RaiseFileError("Cannot open file", path, shown_as, stated.error);
  // Past this test the size is at most limit, so the cast to size_t below loses nothing.
  if (stated.bytes > limit) return false;
  const Transfer read =
      ReadToEnd(opened.file, static_cast<std::size_t>(stated.bytes), limit, bytes);
  if (read.error != 0) RaiseFileError("Cannot open file", path, shown_as, read.error);
  // Catches a file that grew past the limit after its size was taken. By then bytes may already
  // have been changed, so its content means something only when the result is true.
  return read.done <= limit;
}

void WriteWholeFile(const std::string& path, const std::string& shown_as,
                    std::span<const std::uint8_t> bytes) {
#if defined(QUORVANE_MEMORY_FILES)
  if (std::vector<std::uint8_t>* kept = CreateOwnFileInMemory(path)) {
    kept->assign(bytes.begin(), bytes.end());
    return;
  }
#endif
  OpenedFile opened = CreateOwnFile(path);
  if (!opened.file.IsOpen()) {
    throw EFOpenError(FileErrorText("Cannot create file", shown_as, opened.error));
  }
  OwnedDescriptor& file = opened.file;
  const Transfer written = WriteFully(file, bytes);
  if (written.error != 0) RaiseFileError("Cannot create file", path, shown_as, written.error);
  // Some file systems report a failed write only on closing, so the close is explicit and its
  // result counts as a failure of the whole write.
  if (const int error = file.Close(); error != 0)
    RaiseFileError("Cannot create file", path, shown_as, error);
}

}  // namespace quorvane::platform
