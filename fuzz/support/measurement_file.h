#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace quorvane::fuzzing {

// Fuzz input for the conversion is a patch script rather than a 3 MB file, so that short
// inputs reach every field that steers the conversion.
//
// The first byte picks the shape. Below kRawShapeLimit, the rest of the input is the whole
// file, which makes short files ("Too old file") reachable. Otherwise a template record (a
// small valid picture, three spectrum lines, F2 = 100) is patched by the rest and stored
// whole, one byte short, or followed by shape / 4 trailing bytes, as the shape's low bits say.
//
// Each patch is a field byte, a length byte and up to that many bytes, written at the
// field's offset and cut at the record's end. kAnyOffset takes a three-byte offset first;
// kRepeatLine1 takes no length but a two-byte number n and copies line 1 into lines 2 to
// n % 10,000 + 1.
enum class PatchField : std::uint8_t {
  kCommaList,
  kPictureSize,
  kX1,
  kL1,
  kF1,
  kF2,
  kPictureData,
  kPictureInfoHeader,
  kPixels,
  kShortText1,
  kShortText2,
  kMode,  // Mode, SubMode and YesNoFlag follow each other
  kLineCount,
  kLine1,
  kLine2,
  kLine3,
  kLine4,
  kLastLine,
  kAnyOffset,
  kRepeatLine1,
  kCount,
};

inline constexpr std::uint8_t kRawShapeLimit = 16;

enum class FileShape : std::uint8_t { kWhole = 0, kOneByteShort = 1, kTrailing = 2 };

// The file's bytes, in a buffer that the next call reuses: a fresh 3 MB buffer for every input
// would cost more than the conversion itself.
const std::vector<std::uint8_t>& MeasurementFile(std::span<const std::uint8_t> input);

// The same file in two parts: its first record, or what there is of it, and the bytes after.
struct MeasurementParts {
  std::span<const std::uint8_t> head;
  std::span<const std::uint8_t> tail;
};

// The same file, with a file made from the template patched in `record` (one record's bytes),
// the bytes of the previous call's file, so that only what changed is copied. `record` must
// change only by reading a file that this call made into it; raw files live elsewhere.
MeasurementParts MeasurementFileIn(std::span<const std::uint8_t> input,
                                   std::span<std::uint8_t> record);

// Writes patch scripts, for the seed corpus.
class PatchScript {
 public:
  explicit PatchScript(FileShape shape);
  // A script whose file is `bytes` as they are.
  static std::vector<std::uint8_t> Raw(std::span<const std::uint8_t> bytes);

  PatchScript& Bytes(PatchField field, std::span<const std::uint8_t> bytes);
  PatchScript& Text(PatchField field, std::string_view counted_text);  // with its length byte
  PatchScript& Int32(PatchField field, std::int32_t value);
  PatchScript& Double(PatchField field, double value);
  PatchScript& RepeatLine1(std::uint16_t count);

  const std::vector<std::uint8_t>& Script() const { return script_; }

 private:
  std::vector<std::uint8_t> script_;
};

}  // namespace quorvane::fuzzing
