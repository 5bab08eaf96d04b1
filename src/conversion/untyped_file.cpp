#include "conversion/untyped_file.h"

#include <algorithm>
#include <cstring>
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
  platform::OpenedFile opened = platform::CreateOwnFile(path);
  fd_ = std::move(opened.file);
  if (!fd_.IsOpen()) io_.Set(opened.error);
}

int64_t UntypedFile::SizeInRecords(std::size_t record_size) {
  if (served_ != nullptr) return static_cast<int64_t>(served_->size() / record_size);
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
  if (served_ != nullptr) {
    const auto rest = served_->subspan(served_position_);
    const std::size_t count = std::min(rest.size(), into.size());
    std::memcpy(into.data(), rest.data(), count);
    served_position_ += count;
    if (count < into.size()) io_.Set(platform::io_code::kReadBeyondEnd);
    return count == into.size();
  }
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
  if (served_ != nullptr) {
    served_ = nullptr;
    return;
  }
  if (!fd_.IsOpen()) {
    io_.Set(platform::io_code::kFileNotOpen);
    return;
  }
  if (const int error = fd_.Close(); error != 0) io_.Set(platform::WriteFailureCode(error, path_));
}

}  // namespace quorvane::conversion
