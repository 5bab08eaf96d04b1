#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "records/converted_record.h"
#include "records/counted_string.h"
#include "records/measurement_record.h"
#include "records/zero_filled_memory.h"

namespace quorvane::conversion {

// Copies of the record's parameters taken by the loading stage; the normalisation divides
// by the working F2.
struct WorkingParameters {
  std::int32_t x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  double L1 = 0, L2 = 0, F1 = 0, F2 = 0;
};

inline constexpr std::size_t kSpectrumCapacity = 10'000;

// Everything one conversion leaves for the next one and for the save command. Nothing is
// cleared between conversions: what a conversion does not overwrite keeps its old value.
struct ConversionState {
  // Zero-filled records, as a new run starts.
  ConversionState() = default;
  // The same in memory that holds zeros already, the records' bytes left as they are.
  explicit ConversionState(records::ZeroFilledMemory zero_filled)
      : SourceRecord(zero_filled), ConvertedRecord(zero_filled) {}

  records::CountedString<255> SourcePath;  // native path bytes
  records::TMeasurementRecord SourceRecord;
  // Whether SourceRecord holds only zeros, as it was made, no record having been read into it:
  // the first one then goes there directly. The conversion writes ConvertedRecord only after
  // a record was read, so that it holds its zeros too while this is set. Whatever writes
  // either record otherwise clears this.
  bool SourceRecordUnread = true;
  records::TConvertedRecord ConvertedRecord;
  WorkingParameters Parameters;
  // Indexed 1 to 10,000; element 0 is unused.
  std::array<double, kSpectrumCapacity + 1> XValues{};
  std::array<double, kSpectrumCapacity + 1> YValues{};
  double YMax = 0;
  double NormFactor = 0;
  // The source path whose conversion ran to its end and filled ConvertedRecord; none after
  // a conversion that stopped early or was given up before it read the file. The save
  // command writes only such a record.
  std::optional<std::string> CompletedSourcePath;
  // Whether this conversion kept the record's picture as stored, the picture not being a valid
  // bitmap (only where the context says such pictures are kept).
  bool PictureKeptInvalid = false;
};

}  // namespace quorvane::conversion
