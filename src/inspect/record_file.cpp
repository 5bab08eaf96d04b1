#include "inspect/record_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <span>
#include <system_error>

namespace quorvane::inspect {
namespace {

// Closes the file however reading ends.
struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

std::string SystemMessage(int error) {
  return std::error_code(error, std::generic_category()).message();
}

void ReadExactly(std::FILE* file, std::span<std::uint8_t> into) {
  if (std::fread(into.data(), 1, into.size(), file) != into.size()) {
    throw ReadError(std::ferror(file) ? "Read failed: " + SystemMessage(errno)
                                      : std::string("File became shorter while being read"));
  }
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
  errno = 0;
  const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) throw ReadError("Cannot open: " + SystemMessage(errno));

  result.measurement = std::make_unique<records::TMeasurementRecord>();
  if (result.kind == RecordKind::kConverted) {
    result.converted = std::make_unique<records::TConvertedRecord>();
    ReadExactly(file.get(), result.converted->Bytes());
    const auto source = result.converted->MeasurementBytes();
    std::copy(source.begin(), source.end(), result.measurement->Bytes().begin());
  } else {
    ReadExactly(file.get(), result.measurement->Bytes());
  }
  return result;
}

}  // namespace quorvane::inspect
