/*
 * Holds a measurement record in memory exactly as it lies in the file and reads or writes single
 * fields in place. MeasurementLayout builds the offsets by adding sizes, and the assertions turn a
 * wrong size into a build error instead of a misread file. In TMeasurementRecord, fields at fixed
 * offsets go through Field, with Get and Set adding the number conversion, while lines and short
 * texts are found by number at run time. The setters are independent of one another: counts and
 * sizes are not kept in step with the data they describe.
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
#include "records/zero_filled_memory.h"

namespace quorvane::records {

// The older measurement record: one fixed block of 3,054,544 bytes at the start of a
// measurement file. All values little-endian.
//
//   offset     size       field
//   0          554,288    OpaqueBlock (carried unchanged)
//   554,288    201        CommaList      CountedString(200)
//   554,489    3          (carried unchanged)
//   554,492    4          PictureSize    int32
//   554,496    4 x 4      x1, x2, y1, y2 int32
//   554,512    4 x 8      L1, L2, F1, F2 double
//   554,544    1,989,806  PictureData    (a BMP file in its first PictureSize bytes)
//   2,544,350  6 x 31     ShortText1..6  CountedString(30)
//   2,544,536  1          Mode           uint8
//   2,544,537  1          SubMode        uint8
//   2,544,538  1          YesNoFlag      uint8
//   2,544,539  1          (carried unchanged)
//   2,544,540  4          LineCount      int32
//   2,544,544  510,000    Lines          10,000 x CountedString(50)
struct MeasurementLayout {
  static constexpr std::size_t kOpaqueBlock = 0;
  static constexpr std::size_t kOpaqueBlockSize = 554'288;
  static constexpr std::size_t kCommaList = kOpaqueBlock + kOpaqueBlockSize;
  // The 201 bytes of the comma list are followed by 3 bytes that have no accessor: 554,288 + 201 +
  // 3 = 554,492. They stay part of the block, so a record read in and written out through Bytes()
  // keeps them.
  static constexpr std::size_t kPictureSize = kCommaList + CountedString<200>::kSize + 3;
  static constexpr std::size_t kX1 = kPictureSize + 4;
  static constexpr std::size_t kX2 = kX1 + 4;
  static constexpr std::size_t kY1 = kX2 + 4;
  static constexpr std::size_t kY2 = kY1 + 4;
  static constexpr std::size_t kL1 = kY2 + 4;
  static constexpr std::size_t kL2 = kL1 + 8;
  static constexpr std::size_t kF1 = kL2 + 8;
  static constexpr std::size_t kF2 = kF1 + 8;
  static constexpr std::size_t kPictureData = kF2 + 8;
  static constexpr std::size_t kPictureCapacity = 1'989'806;
  static constexpr std::size_t kShortText1 = kPictureData + kPictureCapacity;
  static constexpr std::size_t kShortTextCount = 6;
  static constexpr std::size_t kMode = kShortText1 + kShortTextCount * CountedString<30>::kSize;
  static constexpr std::size_t kSubMode = kMode + 1;
  static constexpr std::size_t kYesNoFlag = kSubMode + 1;
  // Two, not one: the byte at 2,544,539 behind YesNoFlag has no accessor, and leaving it out would
  // shift LineCount and all the lines by one.
  static constexpr std::size_t kLineCount = kYesNoFlag + 2;
  static constexpr std::size_t kLines = kLineCount + 4;
  static constexpr std::size_t kLineCapacity = 10'000;
  static constexpr std::size_t kLineSize = CountedString<50>::kSize;
  // 2,544,544 + 10,000 x 51 = 3,054,544. All line slots are present whatever LineCount says, so
  // the record size does not vary.
  static constexpr std::size_t kSize = kLines + kLineCapacity * kLineSize;
};

static_assert(MeasurementLayout::kCommaList == 554'288);
static_assert(MeasurementLayout::kPictureSize == 554'492);
static_assert(MeasurementLayout::kX1 == 554'496);
static_assert(MeasurementLayout::kX2 == 554'500);
static_assert(MeasurementLayout::kY1 == 554'504);
static_assert(MeasurementLayout::kY2 == 554'508);
static_assert(MeasurementLayout::kL1 == 554'512);
static_assert(MeasurementLayout::kL2 == 554'520);
static_assert(MeasurementLayout::kF1 == 554'528);
static_assert(MeasurementLayout::kF2 == 554'536);
static_assert(MeasurementLayout::kPictureData == 554'544);
static_assert(MeasurementLayout::kShortText1 == 2'544'350);
static_assert(MeasurementLayout::kMode == 2'544'536);
static_assert(MeasurementLayout::kSubMode == 2'544'537);
static_assert(MeasurementLayout::kYesNoFlag == 2'544'538);
static_assert(MeasurementLayout::kLineCount == 2'544'540);
static_assert(MeasurementLayout::kLines == 2'544'544);
static_assert(MeasurementLayout::kSize == 3'054'544);

class TMeasurementRecord {
 public:
  using Layout = MeasurementLayout;
  static constexpr std::size_t kSize = Layout::kSize;

  TMeasurementRecord() : bytes_{} {}
  explicit TMeasurementRecord(ZeroFilledMemory /*unused*/) {}

  std::span<std::uint8_t, kSize> Bytes() { return bytes_; }
  std::span<const std::uint8_t, kSize> Bytes() const { return bytes_; }

  std::string CommaList() const { return LoadCountedString<200>(Field<Layout::kCommaList, 201>()); }
  void SetCommaList(std::string_view text) {
    StoreCountedString<200>(Field<Layout::kCommaList, 201>(), text);
  }

  // The signed number comes back as stored, with no check against the 1,989,806 bytes of
  // PictureData; test it for negative and too large values before using it as a length.
  std::int32_t PictureSize() const { return Get<std::int32_t, Layout::kPictureSize>(); }
  void SetPictureSize(std::int32_t v) { Set<std::int32_t, Layout::kPictureSize>(v); }
  std::int32_t X1() const { return Get<std::int32_t, Layout::kX1>(); }
  void SetX1(std::int32_t v) { Set<std::int32_t, Layout::kX1>(v); }
  std::int32_t X2() const { return Get<std::int32_t, Layout::kX2>(); }
  void SetX2(std::int32_t v) { Set<std::int32_t, Layout::kX2>(v); }
  std::int32_t Y1() const { return Get<std::int32_t, Layout::kY1>(); }
  void SetY1(std::int32_t v) { Set<std::int32_t, Layout::kY1>(v); }
  std::int32_t Y2() const { return Get<std::int32_t, Layout::kY2>(); }
  void SetY2(std::int32_t v) { Set<std::int32_t, Layout::kY2>(v); }
  double L1() const { return Get<double, Layout::kL1>(); }
  void SetL1(double v) { Set<double, Layout::kL1>(v); }
  double L2() const { return Get<double, Layout::kL2>(); }
  void SetL2(double v) { Set<double, Layout::kL2>(v); }
  double F1() const { return Get<double, Layout::kF1>(); }
  void SetF1(double v) { Set<double, Layout::kF1>(v); }
  double F2() const { return Get<double, Layout::kF2>(); }
  void SetF2(double v) { Set<double, Layout::kF2>(v); }

  std::span<const std::uint8_t, Layout::kPictureCapacity> PictureData() const {
    return Field<Layout::kPictureData, Layout::kPictureCapacity>();
  }
  std::span<std::uint8_t, Layout::kPictureCapacity> PictureData() {
    return Field<Layout::kPictureData, Layout::kPictureCapacity>();
  }

  // Short texts are numbered 1 to 6.
  std::string ShortText(std::size_t number) const {
    return LoadCountedString<30>(ShortTextField(number));
  }
  void SetShortText(std::size_t number, std::string_view text) {
    StoreCountedString<30>(ShortTextField(number), text);
  }

  std::uint8_t Mode() const { return bytes_[Layout::kMode]; }
  void SetMode(std::uint8_t v) { bytes_[Layout::kMode] = v; }
  std::uint8_t SubMode() const { return bytes_[Layout::kSubMode]; }
  void SetSubMode(std::uint8_t v) { bytes_[Layout::kSubMode] = v; }
  std::uint8_t YesNoFlag() const { return bytes_[Layout::kYesNoFlag]; }
  void SetYesNoFlag(std::uint8_t v) { bytes_[Layout::kYesNoFlag] = v; }
  // SetLine does not raise this count, so a writer stores the lines and sets the count itself, as
  // StoreSpectrum does. For a record read from a file, check that it lies in 0 to 10,000 before
  // looping up to it.
  std::int32_t LineCount() const { return Get<std::int32_t, Layout::kLineCount>(); }
  void SetLineCount(std::int32_t v) { Set<std::int32_t, Layout::kLineCount>(v); }

  // Spectrum lines are numbered 1 to 10,000; callers check the number first.
  std::span<std::uint8_t, Layout::kLineSize> LineField(std::size_t k) {
    // An offset known only at run time makes subspan lose the fixed size; first restores it, as
    // the counted-string helpers take exactly 51 bytes. Neither step reports an offset too near
    // the end, which is why k must be checked beforehand.
    return std::span<std::uint8_t, kSize>(bytes_).subspan(LineOffset(k)).first<Layout::kLineSize>();
  }
  std::span<const std::uint8_t, Layout::kLineSize> LineField(std::size_t k) const {
    return std::span<const std::uint8_t, kSize>(bytes_)
        .subspan(LineOffset(k))
        .first<Layout::kLineSize>();
  }
  std::string Line(std::size_t k) const { return LoadCountedString<50>(LineField(k)); }
  // Points into bytes_ without copying. After SetLine on the same k the view shows the new
  // characters but keeps its old length, so take a fresh one; use Line() for text that must
  // outlive the record.
  std::string_view LineView(std::size_t k) const { return CountedStringView<50>(LineField(k)); }
  // "1001.0 2731" is stored as the length byte 11 and 11 characters, and the 39 bytes behind them
  // stay as they were. Text beyond 50 bytes is cut.
  void SetLine(std::size_t k, std::string_view text) { StoreCountedString<50>(LineField(k), text); }

 private:
  static std::size_t LineOffset(std::size_t k);
  std::span<std::uint8_t, 31> ShortTextField(std::size_t number);
  std::span<const std::uint8_t, 31> ShortTextField(std::size_t number) const;

  template <std::size_t Offset, std::size_t Count>
  std::span<const std::uint8_t, Count> Field() const {
    // Offset and Count are compile-time constants, so a field reaching past the record fails to
    // build and needs no check at run time.
    static_assert(Offset + Count <= kSize);
    return std::span<const std::uint8_t, kSize>(bytes_).template subspan<Offset, Count>();
  }
  template <std::size_t Offset, std::size_t Count>
  std::span<std::uint8_t, Count> Field() {
    static_assert(Offset + Count <= kSize);
    return std::span<std::uint8_t, kSize>(bytes_).template subspan<Offset, Count>();
  }
  // T alone decides how many bytes are read, and the check in Field catches only the record's end:
  // a double at kX1 would build and merge x1 with x2.
  template <typename T, std::size_t Offset>
  T Get() const {
    return LoadLittleEndian<T>(Field<Offset, sizeof(T)>());
  }
  template <typename T, std::size_t Offset>
  void Set(T value) {
    // Bytes are written one at a time, low byte first, so neither the host's byte order nor the
    // alignment of bytes_ matters.
    StoreLittleEndian<T>(Field<Offset, sizeof(T)>(), value);
  }

  // Zero unless built in zero-filled memory, which holds zeros already.
  std::array<std::uint8_t, kSize> bytes_;
};

}  // namespace quorvane::records
