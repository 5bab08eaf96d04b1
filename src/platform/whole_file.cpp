/*
 * Loads or stores a file in one call and turns failures into EFOpenError. `path` is what the
 * system opens, while `shown_as` appears only in the message. A file above the limit is no
 * exception: ReadWholeFile returns false, and the caller must check that before using the bytes.
 */
#include "platform/whole_file.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

#include "platform/descriptor_io.h"
#include "platform/errors.h"
#include "platform/os_error.h"
#include "platform/regular_file.h"

namespace quorvane::platform {
namespace {

std::string FileErrorText(const char* what, const std::string& shown_as, int32_t os_error) {
  return std::string(what) + " \"" + shown_as + "\". " + OsErrorText(os_error);
}

// Takes an errno value, whereas FileErrorText expects the converted number that OpenedFile already
// carries.
[[noreturn]] void RaiseFileError(const char* what, const std::string& path,
                                 const std::string& shown_as, int error_number) {
  throw EFOpenError(FileErrorText(what, shown_as, OsErrorFromErrno(error_number, path)));
}

}  // namespace

bool ReadWholeFile(const std::string& path, const std::string& shown_as, std::size_t limit,
                   std::vector<std::uint8_t>& bytes) {
  const OpenedFile opened = OpenRegularFileForReading(path);
  if (opened.fd < 0) throw EFOpenError(FileErrorText("Cannot open file", shown_as, opened.error));
  OwnedDescriptor file(opened.fd);
  struct stat info {};
  if (::fstat(file.Get(), &info) != 0) RaiseFileError("Cannot open file", path, shown_as, errno);
  // A negative size would turn into a huge unsigned one, so it is raised to 0 first.
  const auto stated = static_cast<std::uint64_t>(std::max<off_t>(info.st_size, 0));
  if (stated > limit) return false;
  const Transfer read = ReadToEnd(file.Get(), static_cast<std::size_t>(stated), limit, bytes);
  if (read.error != 0) RaiseFileError("Cannot open file", path, shown_as, read.error);
  // The file may have grown since fstat, so the limit is tested again on what was read.
  return read.done <= limit;
}

void WriteWholeFile(const std::string& path, const std::string& shown_as,
                    std::span<const std::uint8_t> bytes) {
  const OpenedFile opened = CreateRegularFile(path);
  if (opened.fd < 0) {
    throw EFOpenError(FileErrorText("Cannot create file", shown_as, opened.error));
  }
  OwnedDescriptor file(opened.fd);
  const Transfer written = WriteFully(file.Get(), bytes);
  if (written.error != 0) RaiseFileError("Cannot create file", path, shown_as, written.error);
  // Closed by hand because some file systems report a failed write only at close, and a destructor
  // could not pass that on.
  if (const int error = file.Close(); error != 0)
    RaiseFileError("Cannot create file", path, shown_as, error);
}

}  // namespace quorvane::platform
