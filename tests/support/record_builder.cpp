/*
 * Fills one measurement record in memory and hands it out as a copy, as file bytes or as a file on
 * disk. The setters change the record that the builder owns and return the builder, so calls chain
 * and a later call overwrites what an earlier one set. Build and FileBytes copy, so a builder can
 * be changed and used again without touching earlier results.
 */
#include "support/record_builder.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "records/little_endian.h"

namespace quorvane::testing {

MeasurementRecordBuilder::MeasurementRecordBuilder()
    : record_(std::make_unique<records::TMeasurementRecord>()) {}

MeasurementRecordBuilder& MeasurementRecordBuilder::Lines(
    std::initializer_list<std::string_view> lines) {
  std::size_t k = 1;
  for (std::string_view line : lines) record_->SetLine(k++, line);
  record_->SetLineCount(static_cast<std::int32_t>(lines.size()));
  return *this;
}

// Changes the count alone, so a test can make it disagree with the stored lines; call it after
// Lines, which sets the count too.
MeasurementRecordBuilder& MeasurementRecordBuilder::LineCount(std::int32_t count) {
  record_->SetLineCount(count);
  return *this;
}

MeasurementRecordBuilder& MeasurementRecordBuilder::F2(double value) {
  record_->SetF2(value);
  return *this;
}

MeasurementRecordBuilder& MeasurementRecordBuilder::Parameters(std::int32_t x1, std::int32_t x2,
                                                               std::int32_t y1, std::int32_t y2,
                                                               double l1, double l2, double f1) {
  record_->SetX1(x1);
  record_->SetX2(x2);
  record_->SetY1(y1);
  record_->SetY2(y2);
  record_->SetL1(l1);
  record_->SetL2(l2);
  record_->SetF1(f1);
  return *this;
}

MeasurementRecordBuilder& MeasurementRecordBuilder::Mode(std::uint8_t mode, std::uint8_t sub_mode) {
  record_->SetMode(mode);
  record_->SetSubMode(sub_mode);
  return *this;
}

MeasurementRecordBuilder& MeasurementRecordBuilder::YesNoFlag(std::uint8_t flag) {
  record_->SetYesNoFlag(flag);
  return *this;
}

MeasurementRecordBuilder& MeasurementRecordBuilder::CommaList(std::string_view text) {
  record_->SetCommaList(text);
  return *this;
}

MeasurementRecordBuilder& MeasurementRecordBuilder::ShortText(std::size_t number,
                                                              std::string_view text) {
  record_->SetShortText(number, text);
  return *this;
}

MeasurementRecordBuilder& MeasurementRecordBuilder::Picture(
    const std::vector<std::uint8_t>& bytes) {
  auto data = record_->PictureData();
  // Checked before copying, since std::copy would run past the picture field.
  if (bytes.size() > data.size()) throw std::length_error("picture too large for the record");
  std::copy(bytes.begin(), bytes.end(), data.begin());
  record_->SetPictureSize(static_cast<std::int32_t>(bytes.size()));
  return *this;
}

// Changes the stated size but not the picture's bytes. Call it after Picture, which would
// overwrite it.
MeasurementRecordBuilder& MeasurementRecordBuilder::PictureSize(std::int32_t size) {
  record_->SetPictureSize(size);
  return *this;
}

std::unique_ptr<records::TMeasurementRecord> MeasurementRecordBuilder::Build() const {
  return std::make_unique<records::TMeasurementRecord>(*record_);
}

std::vector<std::uint8_t> MeasurementRecordBuilder::FileBytes(std::size_t trailing,
                                                              long cut_to) const {
  const auto bytes = record_->Bytes();
  std::vector<std::uint8_t> file(bytes.begin(), bytes.end());
  // The extra bytes are added before the cut, so `cut_to` counts them: 10 trailing bytes and a cut
  // at the record's size plus 4 leave 4 of them. A negative `cut_to` cuts nothing, and one past
  // the end does not lengthen the file.
  file.insert(file.end(), trailing, std::uint8_t{0x5A});
  if (cut_to >= 0) file.resize(std::min(file.size(), static_cast<std::size_t>(cut_to)));
  return file;
}

void MeasurementRecordBuilder::WriteTo(const std::string& path, std::size_t trailing,
                                       long cut_to) const {
  WriteFileBytes(path, FileBytes(trailing, cut_to));
}

std::vector<std::uint8_t> SmallBitmap(int width, int height, std::uint8_t blue, std::uint8_t green,
                                      std::uint8_t red) {
  // BMP rows are padded to a multiple of four bytes: width 4 needs 12 and stays 12, width 5 needs
  // 15 and becomes 16.
  const int row = (width * 3 + 3) / 4 * 4;
  const int data_size = row * height;
  // The pixels follow a 14-byte file header and a 40-byte info header; 4 by 3 pixels make 54 + 36
  // = 90 bytes. Zero filling also sets the fields not written below, among them compression, where
  // 0 means none, and the row padding.
  std::vector<std::uint8_t> bmp(54 + static_cast<std::size_t>(data_size), 0);
  auto put32 = [&bmp](std::size_t at, std::uint32_t v) {
    records::StoreLittleEndian<std::uint32_t>(std::span(bmp).subspan(at).first<4>(), v);
  };
  bmp[0] = 'B';
  bmp[1] = 'M';
  put32(2, static_cast<std::uint32_t>(bmp.size()));
  put32(10, 54);
  put32(14, 40);
  put32(18, static_cast<std::uint32_t>(width));
  put32(22, static_cast<std::uint32_t>(height));
  bmp[26] = 1;   // planes
  bmp[28] = 24;  // bits per pixel
  put32(34, static_cast<std::uint32_t>(data_size));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::size_t at = 54 + static_cast<std::size_t>(y * row + x * 3);
      // BMP stores a pixel as blue, green, red.
      bmp[at] = blue;
      bmp[at + 1] = green;
      bmp[at + 2] = red;
    }
  }
  return bmp;
}

// Binary mode and the stream-buffer iterators keep every byte, line ends and white space included.
// An empty file gives an empty vector, while one that cannot be opened throws.
std::vector<std::uint8_t> ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFileBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  // Replaces the contents of an existing file, so no bytes of a longer one remain.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) throw std::runtime_error("cannot write " + path);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("short write to " + path);
}

}  // namespace quorvane::testing
