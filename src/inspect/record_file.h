#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "records/converted_record.h"
#include "records/measurement_record.h"

namespace quorvane::inspect {

enum class RecordKind { kMeasurement, kConverted };

// One input file as read for inspection. The kind follows from the file's size alone: a file
// of exactly one converted record is converted; any other file that holds at least one
// measurement record is a measurement file, of which only the first record counts.
struct RecordFile {
  RecordKind kind = RecordKind::kMeasurement;
  // Always set: for a converted file, a copy of the measurement record at its start.
  std::unique_ptr<records::TMeasurementRecord> measurement;
  // Set for a converted file only.
  std::unique_ptr<records::TConvertedRecord> converted;
};

// Which kind a file of `size` bytes holds; throws ReadError when it is too short for either.
RecordKind KindForSize(std::uintmax_t size);

// Opens the file for reading only and reads its record. Throws ReadError.
RecordFile ReadRecordFile(const std::string& path);

}  // namespace quorvane::inspect
