#pragma once

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "inspect/record_file.h"
#include "records/converted_record.h"
#include "support/record_builder.h"

namespace quorvane::inspect {

// The measurement every test starts from: three points and one line that is not a point.
inline testing::MeasurementRecordBuilder SampleMeasurement() {
  testing::MeasurementRecordBuilder builder;
  builder.Lines({"100 2", "200 8", "300 4", "12,5 7"})
      .F2(1)
      .Parameters(-3, 640, 7, 480, 0.25, -1.5e-7, 1e20)
      .Mode(2, 3)
      .YesNoFlag(1)
      .CommaList("caf\xE9,2,,4")  // an é in code page 1252
      .ShortText(1, "first")
      .ShortText(6, "quote \" and \\")
      .Picture(testing::SmallBitmap());
  return builder;
}

// A converted record as the conversion leaves it: normalised lines in the measurement part,
// the lines as read in UnscaledLines, and the stamps.
inline std::unique_ptr<records::TConvertedRecord> SampleConverted() {
  auto builder = SampleMeasurement();
  builder.Lines({" 100.00  0.25000", " 200.00  1.00000", " 300.00  0.50000", "12,5 7"});
  auto converted = std::make_unique<records::TConvertedRecord>();
  const auto source = builder.Record().Bytes();
  std::copy(source.begin(), source.end(), converted->MeasurementBytes().begin());
  using Name = records::TConvertedRecord::Name;
  for (std::size_t copy = 1; copy <= 3; ++copy) {
    converted->SetStampedName(Name::kSystem, copy, "Windows_NT");
    converted->SetStampedName(Name::kComputer, copy, "LAB-PC-" + std::to_string(copy));
    converted->SetStampedName(Name::kUser, copy, "J\xFCrgen");  // ü in code page 1252
    converted->SetDate(copy, 45'000 + static_cast<double>(copy));
  }
  converted->SetLanguageId(0x0407);
  converted->SetNormFactor(8);
  const char* unscaled[] = {"100 2", "200 8", "300 4", "12,5 7"};
  for (std::size_t k = 1; k <= 4; ++k) {
    records::StoreCountedString<50>(converted->UnscaledLineField(k), unscaled[k - 1]);
  }
  return converted;
}

// The sample converted record as the reader hands it over: with its measurement part copied.
inline RecordFile SampleConvertedFile() {
  RecordFile file;
  file.kind = RecordKind::kConverted;
  file.converted = SampleConverted();
  file.measurement = std::make_unique<records::TMeasurementRecord>();
  const auto source = file.converted->MeasurementBytes();
  std::copy(source.begin(), source.end(), file.measurement->Bytes().begin());
  return file;
}

inline RecordFile MeasurementFile() {
  RecordFile file;
  file.measurement = SampleMeasurement().Build();
  return file;
}

inline std::vector<std::uint8_t> BytesOf(const records::TConvertedRecord& record) {
  return {record.Bytes().begin(), record.Bytes().end()};
}

// Parses one output line; a line that is not a JSON object fails the test that uses it.
inline QJsonObject ParseJson(const std::string& line) {
  return QJsonDocument::fromJson(QByteArray::fromStdString(line)).object();
}

inline std::string Str(const QJsonValue& value) {
  return value.toString().toStdString();
}

}  // namespace quorvane::inspect
