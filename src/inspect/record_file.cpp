#include "inspect/record_file.h"

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <span>
#include <system_error>

#include "inspect/inspect_errors.h"
#include "platform/descriptor_io.h"

namespace quorvane::inspect {
namespace {

std::string SystemMessage(int error) {
  return std::error_code(error, std::generic_category()).message();
}

void ReadExactly(int fd, std::span<std::uint8_t> into) {
  const platform::Transfer read = platform::ReadFully(fd, into);
  if (read.error != 0) throw ReadError("Read failed: " + SystemMessage(read.error));
  if (read.done < into.size()) throw ReadError("File became shorter while being read");
}

}  // namespace

RecordKind KindForSize(std::uintmax_t size) {
  if (size == records::TConvertedRecord::kSize) return RecordKind::kConverted;
  if (size >= records::TMeasurementRecord::kSize) return RecordKind::kMeasurement;
  throw ReadError("Too short for a record: " + std::to_string(size) + " bytes, at least " +
                  std::to_string(records::TMeasurementRecord::kSize) + " needed");
}

RecordFile ReadRecordFile(const std::string& path) {
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) throw ReadError("Is a folder, not a file");
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) throw ReadError("Cannot read: " + error.message());

  RecordFile result;
  result.kind = KindForSize(size);
  const platform::OwnedDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (file.Get() < 0) throw ReadError("Cannot open: " + SystemMessage(errno));

  result.measurement = std::make_unique<records::TMeasurementRecord>();
  if (result.kind == RecordKind::kConverted) {
    result.converted = std::make_unique<records::TConvertedRecord>();
    ReadExactly(file.Get(), result.converted->Bytes());
    const auto source = result.converted->MeasurementBytes();
    std::copy(source.begin(), source.end(), result.measurement->Bytes().begin());
  } else {
    ReadExactly(file.Get(), result.measurement->Bytes());
  }
  return result;
}

}  // namespace quorvane::inspect
