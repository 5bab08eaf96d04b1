#include "inspect/record_file.h"

#include <algorithm>
#include <span>

#include "inspect/inspect_errors.h"
#include "platform/files/chosen_file.h"
#include "platform/files/descriptor_io.h"
#include "platform/os_error.h"

namespace quorvane::inspect {
namespace {

void ReadExactly(const platform::OwnedDescriptor& file, std::span<std::uint8_t> into) {
  const platform::Transfer read = platform::ReadFully(file, into);
  if (read.error != 0) {
    throw ReadError("Read failed: " + platform::SystemErrorText(read.error));
  }
  if (read.done < into.size()) throw ReadError("File became shorter while being read");
}

}  // namespace

RecordKind KindForSize(std::uintmax_t size) {
  // The exact size is tested first because a converted record is also long enough for the second
  // test. One byte more or less than it makes the file a measurement.
  if (size == records::TConvertedRecord::kSize) return RecordKind::kConverted;
  if (size >= records::TMeasurementRecord::kSize) return RecordKind::kMeasurement;
  throw ReadError("Too short for a record: " + std::to_string(size) + " bytes, at least " +
                  std::to_string(records::TMeasurementRecord::kSize) + " needed");
}

RecordFile ReadRecordFile(const std::string& path) {
  const platform::InputFile input = platform::OpenInputFile(path);
  using Failure = platform::InputFile::Failure;
  if (input.failure == Failure::kIsFolder) throw ReadError("Is a folder, not a file");
  if (input.failure == Failure::kSizeUnknown) throw ReadError("Cannot read: " + input.reason);

  RecordFile result;
  // The size is judged before the open failure, so a file that is both too short and unopenable is
  // reported as too short.
  result.kind = KindForSize(input.size);
  if (input.failure == Failure::kNotOpened) throw ReadError("Cannot open: " + input.reason);
  const platform::OwnedDescriptor& file = input.file;

  result.measurement = std::make_unique<records::TMeasurementRecord>();
  if (result.kind == RecordKind::kConverted) {
    result.converted = std::make_unique<records::TConvertedRecord>();
    ReadExactly(file, result.converted->Bytes());
    const auto source = result.converted->MeasurementBytes();
    std::copy(source.begin(), source.end(), result.measurement->Bytes().begin());
  } else {
    ReadExactly(file, result.measurement->Bytes());
  }
  return result;
}

}  // namespace quorvane::inspect
