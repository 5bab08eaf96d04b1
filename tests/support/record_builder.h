#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "records/measurement_record.h"

namespace quorvane::testing {

// Builds measurement records in code, so tests state exactly the bytes that matter.
class MeasurementRecordBuilder {
 public:
  MeasurementRecordBuilder();

  MeasurementRecordBuilder& Lines(std::initializer_list<std::string_view> lines);
  MeasurementRecordBuilder& LineCount(std::int32_t count);
  MeasurementRecordBuilder& F2(double value);
  MeasurementRecordBuilder& Parameters(std::int32_t x1, std::int32_t x2, std::int32_t y1,
                                       std::int32_t y2, double l1, double l2, double f1);
  MeasurementRecordBuilder& Mode(std::uint8_t mode, std::uint8_t sub_mode);
  MeasurementRecordBuilder& YesNoFlag(std::uint8_t flag);
  MeasurementRecordBuilder& CommaList(std::string_view text);
  MeasurementRecordBuilder& ShortText(std::size_t number, std::string_view text);
  // Stores the bytes as the embedded picture and sets PictureSize to their count.
  MeasurementRecordBuilder& Picture(const std::vector<std::uint8_t>& bytes);
  MeasurementRecordBuilder& PictureSize(std::int32_t size);

  records::TMeasurementRecord& Record() { return *record_; }
  std::unique_ptr<records::TMeasurementRecord> Build() const;
  // The record's bytes, followed by `trailing` extra bytes, cut to `cut_to` bytes if given.
  std::vector<std::uint8_t> FileBytes(std::size_t trailing = 0, long cut_to = -1) const;
  void WriteTo(const std::string& path, std::size_t trailing = 0, long cut_to = -1) const;

 private:
  std::unique_ptr<records::TMeasurementRecord> record_;
};

// A small valid 24-bit BMP file of the given size, filled with one colour.
std::vector<std::uint8_t> SmallBitmap(int width = 4, int height = 3, std::uint8_t blue = 0x20,
                                      std::uint8_t green = 0x40, std::uint8_t red = 0x80);

std::vector<std::uint8_t> ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);

}  // namespace quorvane::testing
