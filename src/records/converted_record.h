/*
 * Keeps a converted record as one flat byte array and gives typed access to its fields by offset.
 * ConvertedLayout adds its offsets up from a complete measurement record onwards, and the
 * assertions hold the sums to the file's fixed numbers. TConvertedRecord's accessors cut
 * fixed-size spans out of the array and hand them to the counted-string and little-endian helpers.
 * No decoded value is cached, so a write shows at once in Bytes() and in the spans that overlap
 * it.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "records/counted_string.h"
#include "records/little_endian.h"
#include "records/measurement_record.h"
#include "records/zero_filled_memory.h"

namespace quorvane::records {

// The newer, converted record: 3,564,928 bytes, the only record of a ".vxq" file.
//
//   offset     size       field
//   0          3,054,544  the measurement record, with its Lines normalised
//   3,054,544  49         Reserved49 (zero)
//   3,054,593  3 x 93     three triples of CountedString(30):
//                         SystemNameN (OS), ComputerNameN, UserNameN
//   3,054,872  4          LanguageId     int32, a 16-bit language identifier
//   3,054,876  12         Reserved12 (zero)
//   3,054,888  3 x 8      Date1..3       double, days since 30 December 1899
//   3,054,912  8          NormFactor     double
//   3,054,920  8          NormReserved (zero)
//   3,054,928  510,000    UnscaledLines  10,000 x CountedString(50)
struct ConvertedLayout {
  static constexpr std::size_t kMeasurement = 0;
  // The added fields follow the older record, so a change to MeasurementLayout::kSize would shift
  // all the later offsets here.
  static constexpr std::size_t kReserved49 = kMeasurement + MeasurementLayout::kSize;
  static constexpr std::size_t kReserved49Size = 49;
  static constexpr std::size_t kNameSize = CountedString<30>::kSize;
  static constexpr std::size_t kSystemName1 = kReserved49 + kReserved49Size;
  static constexpr std::size_t kComputerName1 = kSystemName1 + kNameSize;
  static constexpr std::size_t kUserName1 = kComputerName1 + kNameSize;
  static constexpr std::size_t kTripleSize = 3 * kNameSize;
  // Three whole triples are passed over: 3,054,593 + 3 x 93 = 3,054,872. Copy 2 of the computer
  // name, for instance, starts at 3,054,624 + 93 = 3,054,717.
  static constexpr std::size_t kLanguageId = kSystemName1 + 3 * kTripleSize;
  static constexpr std::size_t kReserved12 = kLanguageId + 4;
  static constexpr std::size_t kReserved12Size = 12;
  static constexpr std::size_t kDate1 = kReserved12 + kReserved12Size;
  static constexpr std::size_t kDate2 = kDate1 + 8;
  static constexpr std::size_t kDate3 = kDate2 + 8;
  static constexpr std::size_t kNormFactor = kDate3 + 8;
  static constexpr std::size_t kNormReserved = kNormFactor + 8;
  static constexpr std::size_t kNormReservedSize = 8;
  static constexpr std::size_t kUnscaledLines = kNormReserved + kNormReservedSize;
  static constexpr std::size_t kLineCapacity = MeasurementLayout::kLineCapacity;
  static constexpr std::size_t kLineSize = MeasurementLayout::kLineSize;
  static constexpr std::size_t kSize = kUnscaledLines + kLineCapacity * kLineSize;
};

static_assert(ConvertedLayout::kReserved49 == 3'054'544);
static_assert(ConvertedLayout::kSystemName1 == 3'054'593);
static_assert(ConvertedLayout::kComputerName1 == 3'054'624);
static_assert(ConvertedLayout::kUserName1 == 3'054'655);
static_assert(ConvertedLayout::kSystemName1 + ConvertedLayout::kTripleSize == 3'054'686);
// The last user name begins at 3,054,655 + 2 x 93 = 3,054,841, and its 31 bytes end exactly where
// LanguageId starts.
static_assert(ConvertedLayout::kUserName1 + 2 * ConvertedLayout::kTripleSize == 3'054'841);
static_assert(ConvertedLayout::kLanguageId == 3'054'872);
static_assert(ConvertedLayout::kReserved12 == 3'054'876);
static_assert(ConvertedLayout::kDate1 == 3'054'888);
static_assert(ConvertedLayout::kDate2 == 3'054'896);
static_assert(ConvertedLayout::kDate3 == 3'054'904);
static_assert(ConvertedLayout::kNormFactor == 3'054'912);
static_assert(ConvertedLayout::kNormReserved == 3'054'920);
static_assert(ConvertedLayout::kUnscaledLines == 3'054'928);
static_assert(ConvertedLayout::kSize == 3'564'928);

// The object contains its 3,564,928 bytes directly, so a local variable takes them all from the
// stack and a copy duplicates the whole block.
class TConvertedRecord {
 public:
  using Layout = ConvertedLayout;
  static constexpr std::size_t kSize = Layout::kSize;

  TConvertedRecord() : bytes_{} {}
  // Leaves bytes_ unwritten; in memory that is not zeroed, the reserved areas and unset fields
  // would hold indeterminate bytes.
  explicit TConvertedRecord(ZeroFilledMemory /*unused*/) {}
  // Which name a stamp holds; each is stored three times, copies numbered 1 to 3.
  enum class Name { kSystem = 0, kComputer = 1, kUser = 2 };

  std::span<std::uint8_t, kSize> Bytes() { return bytes_; }
  std::span<const std::uint8_t, kSize> Bytes() const { return bytes_; }

  // Shares storage with this record. The measurement record lies at offset 0, so its own offsets
  // apply unchanged, and writes through the span alter the converted record.
  std::span<std::uint8_t, MeasurementLayout::kSize> MeasurementBytes() {
    return Bytes().first<MeasurementLayout::kSize>();
  }
  std::span<const std::uint8_t, MeasurementLayout::kSize> MeasurementBytes() const {
    return Bytes().first<MeasurementLayout::kSize>();
  }

  std::span<const std::uint8_t, Layout::kReserved49Size> Reserved49() const {
    return Bytes().subspan<Layout::kReserved49, Layout::kReserved49Size>();
  }
  std::span<const std::uint8_t, Layout::kReserved12Size> Reserved12() const {
    return Bytes().subspan<Layout::kReserved12, Layout::kReserved12Size>();
  }
  std::span<const std::uint8_t, Layout::kNormReservedSize> NormReserved() const {
    return Bytes().subspan<Layout::kNormReserved, Layout::kNormReservedSize>();
  }
  void ClearNormReserved();

  std::string StampedName(Name name, std::size_t copy) const {
    return LoadCountedString<30>(NameField(name, copy));
  }
  // Text beyond 30 bytes is cut, and bytes after the new length keep their old contents: "AB" over
  // "HOST" leaves 2, A, B, S, T. Two records can therefore differ byte by byte although their
  // names read the same.
  void SetStampedName(Name name, std::size_t copy, std::string_view text) {
    StoreCountedString<30>(NameField(name, copy), text);
  }

  std::int32_t LanguageId() const {
    return LoadLittleEndian<std::int32_t>(Bytes().subspan<Layout::kLanguageId, 4>());
  }
  // Takes four bytes, low byte first: 1033 (0x0409) becomes 09 04 00 00.
  void SetLanguageId(std::int32_t v) {
    StoreLittleEndian<std::int32_t>(Bytes().subspan<Layout::kLanguageId, 4>(), v);
  }

  // Dates are numbered 1 to 3.
  double Date(std::size_t number) const { return LoadLittleEndian<double>(DateField(number)); }
  void SetDate(std::size_t number, double day_number) {
    StoreLittleEndian<double>(DateField(number), day_number);
  }

  // A zeroed record gives 0.0 here, not a neutral 1.0, so the factor must be set before anything
  // is scaled by it.
  double NormFactor() const {
    return LoadLittleEndian<double>(Bytes().subspan<Layout::kNormFactor, 8>());
  }
  void SetNormFactor(double v) {
    StoreLittleEndian<double>(Bytes().subspan<Layout::kNormFactor, 8>(), v);
  }

  // Unscaled spectrum lines are numbered 1 to 10,000; callers check the number first.
  std::span<std::uint8_t, Layout::kLineSize> UnscaledLineField(std::size_t k);
  std::span<const std::uint8_t, Layout::kLineSize> UnscaledLineField(std::size_t k) const;
  // Returns a copy, which later writes to the record do not change; a stored length byte above 50
  // is read as 50.
  std::string UnscaledLine(std::size_t k) const {
    return LoadCountedString<50>(UnscaledLineField(k));
  }

 private:
  std::span<std::uint8_t, 31> NameField(Name name, std::size_t copy);
  std::span<const std::uint8_t, 31> NameField(Name name, std::size_t copy) const;
  std::span<std::uint8_t, 8> DateField(std::size_t number);
  std::span<const std::uint8_t, 8> DateField(std::size_t number) const;

  // Zero unless built in zero-filled memory, which holds zeros already.
  std::array<std::uint8_t, kSize> bytes_;
};

}  // namespace quorvane::records
