#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/files/descriptor_io.h"
#include "platform/io_result.h"

namespace quorvane::conversion {

// An untyped file in the style the conversion expects: every operation that fails sets the
// pending I/O result code of the IoResult it is given instead of throwing, so callers decide
// whether a failure is reported or raised. An operation on a file that is not open fails with 103.
struct ServedBytes;

class UntypedFile {
 public:
  // Failures are set in `io`.
  explicit UntypedFile(platform::IoResult& io) : io_(io) {}
  UntypedFile(const UntypedFile&) = delete;
  UntypedFile& operator=(const UntypedFile&) = delete;

  // Opens an existing file that the user chose (platform/files/chosen_file.h) for reading
  // only; other programs may read and write it meanwhile.
  void OpenForReading(const std::string& path);
  // Creates a file of the program's own (platform/files/own_file.h), or opens the one there to
  // be written over, for writing; closing it ends it where writing stopped. The name must not
  // be a link and must hold a regular file if anything; otherwise the code is 5 (access denied).
  void Create(const std::string& path);

  bool IsOpen() const { return fd_.IsOpen() || served_ != nullptr || written_ != nullptr; }

  // Number of whole records of `record_size` bytes in the file; -1 when the file is not open.
  int64_t SizeInRecords(std::size_t record_size);
  // Reads `into.size()` bytes from the current position. A file that holds only part of
  // them sets 100 and returns false.
  bool Read(std::span<std::uint8_t> into);
  // Writes all bytes; a write that stores fewer sets 101.
  bool Write(std::span<const std::uint8_t> bytes);
  void Close();

 private:
  platform::IoResult& io_;
  platform::OwnedDescriptor fd_;
  std::string path_;
  // Opened by Create: ended where writing stopped when it is closed (platform/files/own_file.h).
  bool created_ = false;
  // A file served from memory (memory_files.h; fuzz builds only) and the place read up to,
  // or an own file created in memory there.
  const ServedBytes* served_ = nullptr;
  std::size_t served_position_ = 0;
  std::vector<std::uint8_t>* written_ = nullptr;
};

}  // namespace quorvane::conversion
