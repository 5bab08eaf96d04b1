/*
 * Turns a short script into the bytes of a measurement file and, through PatchScript, writes such
 * scripts. Both readers take the first byte as the shape: low values pass the remaining input
 * through as the file, while higher ones patch a shared constant template. Each reader keeps its
 * own static buffers and its own list of changed ranges, so a result lasts only until that
 * reader's next call. Restoring from the template must come before patching, and the list is valid
 * only while the patched bytes stay otherwise untouched.
 */
#include "support/measurement_file.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <memory>
#include <utility>

#include "records/measurement_record.h"
#include "support/small_bitmap.h"

namespace quorvane::fuzzing {
namespace {

using records::TMeasurementRecord;
using Layout = records::MeasurementLayout;

// Lines count from 1, so k = 1 gives kLines itself; k must not be 0.
constexpr std::size_t LineOffset(std::size_t k) {
  return Layout::kLines + (k - 1) * Layout::kLineSize;
}

constexpr std::size_t FieldOffset(PatchField field) {
  switch (field) {
    case PatchField::kCommaList:
      return Layout::kCommaList;
    case PatchField::kPictureSize:
      return Layout::kPictureSize;
    case PatchField::kX1:
      return Layout::kX1;
    case PatchField::kL1:
      return Layout::kL1;
    case PatchField::kF1:
      return Layout::kF1;
    case PatchField::kF2:
      return Layout::kF2;
    case PatchField::kPictureData:
      return Layout::kPictureData;
    case PatchField::kPictureInfoHeader:
      // A bitmap's file header takes 14 bytes, and the 40-byte info header follows it.
      return Layout::kPictureData + 14;
    case PatchField::kPixels:
      // 14 + 40 bytes of headers; the template's 24-bit picture has no palette, so its pixels
      // start here.
      return Layout::kPictureData + 54;
    case PatchField::kShortText1:
      return Layout::kShortText1;
    case PatchField::kShortText2:
      return Layout::kShortText1 + 31;
    case PatchField::kMode:
      return Layout::kMode;
    case PatchField::kLineCount:
      return Layout::kLineCount;
    case PatchField::kLine1:
      return LineOffset(1);
    case PatchField::kLine2:
      return LineOffset(2);
    case PatchField::kLine3:
      return LineOffset(3);
    case PatchField::kLine4:
      return LineOffset(4);
    // Serves kLastLine. kAnyOffset lands here too, but ApplyPatches replaces its result with the
    // offset from the script.
    default:
      return LineOffset(Layout::kLineCapacity);
  }
}

// Built once on first use and constant afterwards, since restoring a patched file relies on these
// bytes staying the same.
const TMeasurementRecord& Template() {
  static const std::unique_ptr<TMeasurementRecord> record = [] {
    auto made = std::make_unique<TMeasurementRecord>();
    made->SetCommaList("1.5,2,Sample A,4");
    const std::vector<std::uint8_t> picture = SmallBitmap(5, 3, 24);
    std::ranges::copy(picture, made->PictureData().begin());
    made->SetPictureSize(static_cast<std::int32_t>(picture.size()));
    made->SetX1(10);
    made->SetX2(20);
    made->SetY1(-3);
    made->SetY2(7);
    made->SetL1(400.5);
    made->SetL2(700.25);
    made->SetF1(0.5);
    made->SetF2(100);
    made->SetShortText(1, "first");
    made->SetShortText(2, "second");
    made->SetMode(1);
    made->SetYesNoFlag(1);
    made->SetLineCount(3);
    made->SetLine(1, "  400.00  12.50000");
    made->SetLine(2, "  401.00  25.00000");
    made->SetLine(3, "  402.00   6.25000");
    return made;
  }();
  return *record;
}

// Reads a number and moves `rest` past it: 0x34, 0x12 gives 0x1234. The caller must first check
// that enough bytes are left.
std::size_t TakeLittleEndian(std::span<const std::uint8_t>& rest, std::size_t bytes) {
  std::size_t value = 0;
  for (std::size_t i = 0; i < bytes; ++i) value |= std::size_t{rest[i]} << (8 * i);
  rest = rest.subspan(bytes);
  return value;
}

// The byte ranges a file's patches wrote, so that the next input starts from the template
// again by copying those back rather than all 3 MB.
using ChangedRanges = std::vector<std::pair<std::size_t, std::size_t>>;

// Applies patches until the script runs out; a patch cut short writes what it has.
void ApplyPatches(std::span<std::uint8_t> file, std::span<const std::uint8_t> rest,
                  ChangedRanges& changed) {
  constexpr auto kFieldCount = static_cast<std::uint8_t>(PatchField::kCount);
  // A lone last byte has no length or operand, so it is ignored.
  while (rest.size() >= 2) {
    // The remainder lets any byte name a field: with 20 fields, 25 selects number 5, kF2.
    const auto field = static_cast<PatchField>(rest[0] % kFieldCount);
    if (field == PatchField::kRepeatLine1) {
      if (rest.size() < 3) return;
      // Drops only the field byte, because the two-byte number stands where other patches have
      // their length.
      rest = rest.subspan(1);
      const std::size_t count = TakeLittleEndian(rest, 2) % Layout::kLineCapacity + 1;
      for (std::size_t k = 2; k <= count; ++k) {
        std::memcpy(file.data() + LineOffset(k), file.data() + LineOffset(1), Layout::kLineSize);
      }
      // With a count of 1 nothing was copied; otherwise the copied lines are adjacent and one
      // range covers them.
      if (count >= 2) {
        changed.emplace_back(LineOffset(2), LineOffset(count) + Layout::kLineSize - LineOffset(2));
      }
      continue;
    }
    std::size_t length = rest[1];
    rest = rest.subspan(2);
    std::size_t offset = FieldOffset(field);
    if (field == PatchField::kAnyOffset) {
      if (rest.size() < 3) return;
      // The offset stays below kSize, so the subtraction in the next step cannot wrap.
      offset = TakeLittleEndian(rest, 3) % Layout::kSize;
    }
    // Clipped before both the copy and the recorded range, so the two agree: a length of 200 with
    // 5 script bytes left writes and records 5.
    length = std::min({length, rest.size(), Layout::kSize - offset});
    std::copy_n(rest.begin(), length, file.data() + offset);
    changed.emplace_back(offset, length);
    rest = rest.subspan(length);
  }
}

// The template patched by one script after another in the same bytes: only what the last
// script changed is copied back from the template, rather than all 3 MB.
class PatchedTemplate {
 public:
  // Undoes the previous script, then applies the new one. `file` must hold at least one whole
  // record.
  void Patch(std::span<std::uint8_t> file, std::span<const std::uint8_t> script) {
    const auto bytes = Template().Bytes();
    // Another buffer, the first call or a Forget leaves nothing known about the bytes, so one
    // range covering the whole record replaces the list.
    if (file.data() != last_) changed_.assign(1, {0, bytes.size()});
    // memcpy rather than a byte-wise copy: under the sanitizers a long memmove is slow.
    for (const auto& [offset, length] : changed_) {
      std::memcpy(file.data() + offset, bytes.data() + offset, length);
    }
    changed_.clear();
    last_ = file.data();
    ApplyPatches(file, script, changed_);
  }
  // The bytes patched last have been changed by someone else.
  void Forget() { last_ = nullptr; }

 private:
  // Offset and length pairs for the buffer at last_. They may overlap, as each is restored from
  // the same template.
  ChangedRanges changed_;
  // Only compared, not read through; null makes the next Patch restore the whole record.
  const std::uint8_t* last_ = nullptr;
};

// What a patched file's shape adds after the record, at most 63 bytes.
constexpr std::uint8_t kTrailingByte = 0xEE;
// Shape 18 has low bits 2 and gives 18 / 4 = 4 bytes; 254 gives 63. Low bits of 3 match no
// enumerator and yield a whole record.
constexpr std::size_t TrailingBytes(std::uint8_t shape) {
  return static_cast<FileShape>(shape % 4) == FileShape::kTrailing ? shape / 4 : 0;
}

}  // namespace

const std::vector<std::uint8_t>& MeasurementFile(std::span<const std::uint8_t> input) {
  static std::vector<std::uint8_t> file;
  static PatchedTemplate patched;
  const std::uint8_t shape = input.empty() ? 0 : input[0];
  if (shape < kRawShapeLimit) {
    // Empty input has no shape byte to skip and gives an empty file.
    file.assign(input.begin() + (input.empty() ? 0 : 1), input.end());
    patched.Forget();
    return file;
  }
  // Cut back to one record without touching its bytes; what a shape changed past them is
  // made again below.
  file.resize(Layout::kSize);
  // Empty input took the raw branch, so there is a shape byte to skip here.
  patched.Patch(file, input.subspan(1));
  if (static_cast<FileShape>(shape % 4) == FileShape::kOneByteShort) {
    file.pop_back();
    patched.Forget();  // the last byte comes back zeroed
  }
  // Adds nothing after the pop_back above, because TrailingBytes is 0 for any shape but kTrailing.
  file.resize(file.size() + TrailingBytes(shape), kTrailingByte);
  return file;
}

MeasurementParts MeasurementFileIn(std::span<const std::uint8_t> input,
                                   std::span<std::uint8_t> record) {
  static std::vector<std::uint8_t> raw;
  static PatchedTemplate patched;
  // 64 bytes cover the largest tail, 255 / 4 = 63, and being static they outlive the returned
  // span.
  static constexpr auto kTrailing = [] {
    std::array<std::uint8_t, 256 / 4> bytes{};
    bytes.fill(kTrailingByte);
    return bytes;
  }();
  const std::uint8_t shape = input.empty() ? 0 : input[0];
  if (shape < kRawShapeLimit) {
    raw.assign(input.begin() + (input.empty() ? 0 : 1), input.end());
    // A file of a record or more is read into `record`, over the patched template.
    if (raw.size() >= Layout::kSize) patched.Forget();
    // A raw file goes into the head whole, whatever its length.
    return {raw, {}};
  }
  patched.Patch(record, input.subspan(1));
  if (static_cast<FileShape>(shape % 4) == FileShape::kOneByteShort) {
    // Only the view is shortened. The last byte stays in `record`, so no Forget is needed, unlike
    // in MeasurementFile.
    return {record.first(Layout::kSize - 1), {}};
  }
  return {record, std::span(kTrailing).first(TrailingBytes(shape))};
}

// kRawShapeLimit is a multiple of 4, so the low bits remain the shape; kTrailing becomes 18, which
// also asks for four trailing bytes.
PatchScript::PatchScript(FileShape shape) {
  script_.push_back(static_cast<std::uint8_t>(kRawShapeLimit + static_cast<std::uint8_t>(shape)));
}

std::vector<std::uint8_t> PatchScript::Raw(std::span<const std::uint8_t> bytes) {
  // The leading 0 is a shape below kRawShapeLimit, which the readers strip.
  std::vector<std::uint8_t> script{0};
  script.insert(script.end(), bytes.begin(), bytes.end());
  return script;
}

PatchScript& PatchScript::Bytes(PatchField field, std::span<const std::uint8_t> bytes) {
  // The length must fit its single byte, so anything past 255 bytes is dropped.
  const std::size_t length = std::min<std::size_t>(bytes.size(), 255);
  script_.push_back(static_cast<std::uint8_t>(field));
  script_.push_back(static_cast<std::uint8_t>(length));
  script_.insert(script_.end(), bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
  return *this;
}

// "9,8,7" becomes a count of 5 and five characters, a patch of length 6. Up to 254 characters fit
// beside the count.
PatchScript& PatchScript::Text(PatchField field, std::string_view counted_text) {
  std::vector<std::uint8_t> bytes{static_cast<std::uint8_t>(counted_text.size())};
  bytes.insert(bytes.end(), counted_text.begin(), counted_text.end());
  return Bytes(field, bytes);
}

PatchScript& PatchScript::Int32(PatchField field, std::int32_t value) {
  // Unsigned, so that the narrowing shifts take a negative value's two's complement bytes: -3 is
  // stored as FD FF FF FF.
  const auto bits = static_cast<std::uint32_t>(value);
  const std::uint8_t bytes[] = {
      static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
      static_cast<std::uint8_t>(bits >> 16), static_cast<std::uint8_t>(bits >> 24)};
  return Bytes(field, bytes);
}

PatchScript& PatchScript::Double(PatchField field, double value) {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  std::uint8_t bytes[8];
  // Lowest byte first: 2.5 is stored as six zero bytes, then 04 and 40.
  for (std::size_t i = 0; i < 8; ++i) bytes[i] = static_cast<std::uint8_t>(bits >> (8 * i));
  return Bytes(field, bytes);
}

PatchScript& PatchScript::RepeatLine1(std::uint16_t count) {
  script_.push_back(static_cast<std::uint8_t>(PatchField::kRepeatLine1));
  script_.push_back(static_cast<std::uint8_t>(count));
  script_.push_back(static_cast<std::uint8_t>(count >> 8));
  return *this;
}

}  // namespace quorvane::fuzzing
