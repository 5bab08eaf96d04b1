/*
 * Reads and writes a file through either an open descriptor or, in builds with memory files, a
 * served block of bytes with its own read position. The served block is tested first wherever both
 * can be read. Failures are left as codes in io_, and path_ is kept because turning a system error
 * into a code needs it.
 */
#include "platform/files/binary_file.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/files/chosen_file.h"
#include "platform/files/descriptor_io.h"
#include "platform/files/memory_files.h"
#include "platform/files/own_file.h"
#include "platform/io_result.h"
#include "platform/os_error.h"

namespace quorvane::platform {

void BinaryFile::OpenForReading(const std::string& path) {
  // Close reports an error when nothing is open, so an unguarded call would leave a false failure
  // pending.
  if (IsOpen()) Close();
  path_ = path;
#if defined(QUORVANE_MEMORY_FILES)
  if ((served_ = ServedFile(path)) != nullptr) {
    served_position_ = 0;
    return;
  }
#endif
  OpenedFile opened = OpenChosenFileForReading(path);
  fd_ = std::move(opened.file);
  // This error is already a Windows number, so it is stored without translation.
  if (!fd_.IsOpen()) io_.Set(opened.error);
}

void BinaryFile::Create(const std::string& path) {
  if (IsOpen()) Close();
  path_ = path;
  OpenedFile opened = CreateOwnFile(path);
  fd_ = std::move(opened.file);
  if (!fd_.IsOpen()) io_.Set(opened.error);
}

int64_t BinaryFile::SizeInRecords(std::size_t record_size) {
  if (served_ != nullptr) return static_cast<int64_t>(served_->size() / record_size);
  if (!fd_.IsOpen()) {
    io_.Set(io_code::kFileNotOpen);
    return -1;
  }
  const FileSize size = SizeOfFile(fd_);
  if (size.error != 0) {
    io_.Set(OsErrorCode(size.error, path_));
    return -1;
  }
  // An incomplete last record is not counted: 100 bytes in records of 30 give 3. The record size
  // must not be zero.
  return static_cast<int64_t>(size.bytes / record_size);
}

bool BinaryFile::Read(std::span<std::uint8_t> into) {
  if (served_ != nullptr) {
    const auto rest = served_->subspan(served_position_);
    const std::size_t count = std::min(rest.size(), into.size());
    std::memcpy(into.data(), rest.data(), count);
    served_position_ += count;
    // The bytes that were left are still delivered: with 10 left and 16 wanted, 10 are copied and
    // the read fails.
    if (count < into.size()) io_.Set(io_code::kReadBeyondEnd);
    return count == into.size();
  }
  if (!fd_.IsOpen()) {
    io_.Set(io_code::kFileNotOpen);
    return false;
  }
  const Transfer read = ReadFully(fd_, into);
  if (read.error != 0) {
    io_.Set(OsErrorCode(read.error, path_));
    return false;
  }
  if (read.done < into.size()) {
    io_.Set(io_code::kReadBeyondEnd);
    return false;
  }
  return true;
}

bool BinaryFile::Write(std::span<const std::uint8_t> bytes) {
  if (!fd_.IsOpen()) {
    io_.Set(io_code::kFileNotOpen);
    return false;
  }
  const Transfer written = WriteFully(fd_, bytes);
  if (written.error != 0) {
    io_.Set(WriteFailureCode(written.error, path_));
    return false;
  }
  return true;
}

void BinaryFile::Close() {
  if (served_ != nullptr) {
    served_ = nullptr;
    return;
  }
  if (!fd_.IsOpen()) {
    io_.Set(io_code::kFileNotOpen);
    return;
  }
  // A failed close can be the first news of a failed write, so it is coded as one.
  if (const int error = fd_.Close(); error != 0) io_.Set(WriteFailureCode(error, path_));
}

}  // namespace quorvane::platform
