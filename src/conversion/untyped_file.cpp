#include "conversion/untyped_file.h"

#include <algorithm>
#include <utility>

#include "conversion/memory_files.h"
#include "platform/files/chosen_file.h"
#include "platform/files/descriptor_io.h"
#include "platform/files/own_file.h"
#include "platform/io_result.h"
#include "platform/os_error.h"

namespace quorvane::conversion {

void UntypedFile::OpenForReading(const std::string& path) {
  if (IsOpen()) Close();
  path_ = path;
  created_ = false;
#if defined(QUORVANE_MEMORY_FILES)
  if ((served_ = ServedFile(path)) != nullptr) {
    served_position_ = 0;
    return;
  }
#endif
  platform::OpenedFile opened = platform::OpenChosenFileForReading(path);
  fd_ = std::move(opened.file);
  if (!fd_.IsOpen()) io_.Set(opened.error);
}

void UntypedFile::Create(const std::string& path) {
  if (IsOpen()) Close();
  path_ = path;
#if defined(QUORVANE_MEMORY_FILES)
  if ((written_ = CreateOwnFileInMemory(path)) != nullptr) return;
#endif
  platform::OpenedFile opened = platform::CreateOwnFile(path);
  fd_ = std::move(opened.file);
  if (!fd_.IsOpen()) io_.Set(opened.error);
  created_ = fd_.IsOpen();
}

int64_t UntypedFile::SizeInRecords(std::size_t record_size) {
#if defined(QUORVANE_MEMORY_FILES)
  if (served_ != nullptr) return static_cast<int64_t>(served_->Size() / record_size);
  if (written_ != nullptr) return static_cast<int64_t>(written_->size() / record_size);
#endif
  if (!fd_.IsOpen()) {
    io_.Set(platform::io_code::kFileNotOpen);
    return -1;
  }
  const platform::FileSize size = SizeOfFile(fd_);
  if (size.error != 0) {
    io_.Set(platform::OsErrorCode(size.error, path_));
    return -1;
  }
  return static_cast<int64_t>(size.bytes / record_size);
}

bool UntypedFile::Read(std::span<std::uint8_t> into) {
#if defined(QUORVANE_MEMORY_FILES)
  if (served_ != nullptr) {
    const std::size_t count = ReadServedBytes(*served_, served_position_, into);
    served_position_ += count;
    if (count < into.size()) io_.Set(platform::io_code::kReadBeyondEnd);
    return count == into.size();
  }
  if (written_ != nullptr) {
    // As the system says of a file opened for writing only.
    io_.Set(platform::io_code::kInvalidHandle);
    return false;
  }
#endif
  if (!fd_.IsOpen()) {
    io_.Set(platform::io_code::kFileNotOpen);
    return false;
  }
  const platform::Transfer read = platform::ReadFully(fd_, into);
  if (read.error != 0) {
    io_.Set(platform::OsErrorCode(read.error, path_));
    return false;
  }
  if (read.done < into.size()) {
    io_.Set(platform::io_code::kReadBeyondEnd);
    return false;
  }
  return true;
}

bool UntypedFile::Write(std::span<const std::uint8_t> bytes) {
#if defined(QUORVANE_MEMORY_FILES)
  if (written_ != nullptr) {
    written_->insert(written_->end(), bytes.begin(), bytes.end());
    return true;
  }
#endif
  if (!fd_.IsOpen()) {
    io_.Set(platform::io_code::kFileNotOpen);
    return false;
  }
  const platform::Transfer written = platform::WriteFully(fd_, bytes);
  if (written.error != 0) {
    io_.Set(platform::WriteFailureCode(written.error, path_));
    return false;
  }
  return true;
}

void UntypedFile::Close() {
#if defined(QUORVANE_MEMORY_FILES)
  if (served_ != nullptr || written_ != nullptr) {
    served_ = nullptr;
    written_ = nullptr;
    return;
  }
#endif
  if (!fd_.IsOpen()) {
    io_.Set(platform::io_code::kFileNotOpen);
    return;
  }
  if (std::exchange(created_, false)) {
    if (const int error = platform::EndOwnFileHere(fd_); error != 0) {
      io_.Set(platform::WriteFailureCode(error, path_));
    }
  }
  if (const int error = fd_.Close(); error != 0) io_.Set(platform::WriteFailureCode(error, path_));
}

}  // namespace quorvane::conversion
