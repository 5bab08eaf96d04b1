/*
 * Runs FindBitmapFault over bitmaps built in memory and compares the one fault it reports with the
 * expected one. The header cases start from a valid file and change a field or the length; the
 * mask cases build a file around three colour masks. Both are tables that become one named test
 * per row. The core header and run-length tests instead edit one buffer step by step, and put a
 * field back before spoiling the next, so that each check sees one fault.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "picture/bitmap_check.h"
#include "picture/bitmap_fixtures.h"
#include "picture/bitmap_layout.h"
#include "support/record_builder.h"

namespace quorvane::picture {
namespace {

using testing::BitFieldsBitmap;
using testing::Put16;
using testing::Put32;
using testing::Rle8Bitmap;
using Bytes = std::vector<std::uint8_t>;

struct HeaderCase {
  // Becomes part of the test name, so it must be unique in its table and free of spaces and
  // punctuation.
  std::string name;
  std::function<void(Bytes&)> change;  // applied to a valid 4 x 3 24-bit bitmap
  BitmapFault expected;
};

// SmallBitmap(4, 3): 54 bytes of headers, then three rows of 12 bytes.
const std::vector<HeaderCase> kHeaderCases = {
    {"Unchanged", [](Bytes&) {}, BitmapFault::kNone},
    {"TopDownRows", [](Bytes& f) { Put32(f, layout::kHeight, static_cast<std::uint32_t>(-3)); },
     BitmapFault::kNone},
    {"TrailingBytesAfterPixels", [](Bytes& f) { f.resize(f.size() + 5); }, BitmapFault::kNone},
    {"SecondByteNotM", [](Bytes& f) { f[1] = 'N'; }, BitmapFault::kNotBitmap},
    {"OnlyOneByte", [](Bytes& f) { f.resize(1); }, BitmapFault::kNotBitmap},
    {"CutInsideFileHeader", [](Bytes& f) { f.resize(12); }, BitmapFault::kHeaderCut},
    {"CutInsideInfoHeader", [](Bytes& f) { f.resize(40); }, BitmapFault::kHeaderCut},
    {"InfoHeaderSize16", [](Bytes& f) { Put32(f, layout::kInfoHeaderSize, 16); },
     BitmapFault::kUnknownHeader},
    {"InfoHeaderLongerThanFile", [](Bytes& f) { Put32(f, layout::kInfoHeaderSize, 124); },
     BitmapFault::kHeaderCut},
    {"ZeroPlanes", [](Bytes& f) { Put16(f, layout::kPlanes, 0); }, BitmapFault::kPlanesNotOne},
    {"TwoPlanes", [](Bytes& f) { Put16(f, layout::kPlanes, 2); }, BitmapFault::kPlanesNotOne},
    {"ZeroWidth", [](Bytes& f) { Put32(f, layout::kWidth, 0); }, BitmapFault::kBadDimensions},
    {"NegativeWidth", [](Bytes& f) { Put32(f, layout::kWidth, static_cast<std::uint32_t>(-4)); },
     BitmapFault::kBadDimensions},
    {"ZeroHeight", [](Bytes& f) { Put32(f, layout::kHeight, 0); }, BitmapFault::kBadDimensions},
    {"MostNegativeHeight", [](Bytes& f) { Put32(f, layout::kHeight, 0x80000000u); },
     BitmapFault::kBadDimensions},
    {"HugeWidth", [](Bytes& f) { Put32(f, layout::kWidth, 0x7FFFFFFF); },
     BitmapFault::kBadDimensions},
    {"TooManyPixels",
     [](Bytes& f) {
       // 900 million pixels would also need far more bytes than the file has, so this expects the
       // dimensions to be refused before the pixel data is measured.
       Put32(f, layout::kWidth, 30000);
       Put32(f, layout::kHeight, 30000);
     },
     BitmapFault::kBadDimensions},
    {"ThreeBitsPerPixel", [](Bytes& f) { Put16(f, layout::kBitCount, 3); },
     BitmapFault::kBadBitCount},
    {"ZeroBitsPerPixel", [](Bytes& f) { Put16(f, layout::kBitCount, 0); },
     BitmapFault::kBadBitCount},
    {"RunLengthWith24Bits", [](Bytes& f) { Put32(f, layout::kCompression, layout::kRle8); },
     BitmapFault::kBadCompression},
    {"BitFieldsWith24Bits", [](Bytes& f) { Put32(f, layout::kCompression, layout::kBitFields); },
     BitmapFault::kBadCompression},
    {"EmbeddedJpeg", [](Bytes& f) { Put32(f, layout::kCompression, 4); },
     BitmapFault::kBadCompression},
    {"EmbeddedPng", [](Bytes& f) { Put32(f, layout::kCompression, 5); },
     BitmapFault::kBadCompression},
    {"PixelOffsetInsideHeader", [](Bytes& f) { Put32(f, layout::kPixelOffset, 20); },
     BitmapFault::kBadPixelOffset},
    {"PixelOffsetPastEnd", [](Bytes& f) { Put32(f, layout::kPixelOffset, 0xFFFFFFF0u); },
     BitmapFault::kBadPixelOffset},
    {"PaletteBiggerThanBitsAllow",
     [](Bytes& f) {
       // Eight bits can index 256 entries, 0 to 255, so 257 is the first count that is too large.
       Put16(f, layout::kBitCount, 8);
       Put32(f, layout::kColoursUsed, 257);
     },
     BitmapFault::kBadPalette},
    {"PaletteRunsIntoPixels",
     [](Bytes& f) {
       // 8 bits with no colour count means 256 entries, which the 54-byte offset leaves no
       // room for.
       Put16(f, layout::kBitCount, 8);
     },
     BitmapFault::kBadPalette},
    {"LastPixelByteMissing", [](Bytes& f) { f.pop_back(); }, BitmapFault::kPixelDataCut},
    {"LastRowMissing", [](Bytes& f) { f.resize(f.size() - 12); }, BitmapFault::kPixelDataCut},
    {"OneRowMoreThanStored", [](Bytes& f) { Put32(f, layout::kHeight, 4); },
     BitmapFault::kPixelDataCut},
    // 24 bits by 4 pixels is exactly 12 bytes a row; 32 bits needs 16.
    {"WiderPixelsThanStored", [](Bytes& f) { Put16(f, layout::kBitCount, 32); },
     BitmapFault::kPixelDataCut},
};

// GoogleTest finds this by argument lookup and prints the case name instead of the raw bytes of
// the struct.
void PrintTo(const HeaderCase& c, std::ostream* out) {
  *out << c.name;
}

class BitmapHeaderCheck : public ::testing::TestWithParam<HeaderCase> {};

// Some cases break several rules at once, and the expected value fixes which is reported: a
// one-byte file is too short for its headers and lacks its second letter, and must count as no
// bitmap rather than as a cut header.
TEST_P(BitmapHeaderCheck, FindsTheFirstFault) {
  Bytes file = testing::SmallBitmap(4, 3);
  // A row is 4 pixels of 3 bytes, 12 in all, with no padding, so the file has 90 bytes. The cuts
  // in the table, such as 12 bytes for one row, hold only for this size.
  ASSERT_EQ(file.size(), 54u + 36u);
  GetParam().change(file);
  EXPECT_EQ(FindBitmapFault(file), GetParam().expected);
}

// ValuesIn reads the table during static initialisation, so the table has to be defined above this
// line in the same source file.
INSTANTIATE_TEST_SUITE_P(SmallBitmapVariants, BitmapHeaderCheck, ::testing::ValuesIn(kHeaderCases),
                         [](const auto& case_info) { return case_info.param.name; });

TEST(BitmapHeaderCheck, EmptyInputIsNotABitmap) {
  EXPECT_EQ(FindBitmapFault({}), BitmapFault::kNotBitmap);
}

// A 12-byte OS/2 header: 16-bit width and height, then a three-byte-per-entry palette.
TEST(BitmapHeaderCheck, ReadsTheOs2CoreHeader) {
  // 36 bytes: file header 14, core header 12, two palette entries of 3, and one row. The row is a
  // single one-bit pixel padded to 4 bytes.
  Bytes file(14 + 12 + 2 * 3 + 4, 0);
  file[0] = 'B';
  file[1] = 'M';
  Put32(file, layout::kPixelOffset, 14 + 12 + 2 * 3);
  Put32(file, layout::kInfoHeaderSize, layout::kCoreHeaderSize);
  Put16(file, layout::kCoreWidth, 1);
  Put16(file, layout::kCoreHeight, 1);
  Put16(file, layout::kCorePlanes, 1);
  Put16(file, layout::kCoreBitCount, 1);
  EXPECT_EQ(FindBitmapFault(file), BitmapFault::kNone);

  Put16(file, layout::kCoreBitCount, 16);  // a core header knows no 16-bit pixels
  EXPECT_EQ(FindBitmapFault(file), BitmapFault::kBadBitCount);
  Put16(file, layout::kCoreBitCount, 1);
  Put16(file, layout::kCorePlanes, 3);
  EXPECT_EQ(FindBitmapFault(file), BitmapFault::kPlanesNotOne);
  Put16(file, layout::kCorePlanes, 1);
  Put16(file, layout::kCoreHeight, 2);  // the four pixel bytes hold one row only
  EXPECT_EQ(FindBitmapFault(file), BitmapFault::kPixelDataCut);
}

struct MaskCase {
  std::string name;
  std::uint16_t bit_count;
  std::uint32_t red, green, blue;
  BitmapFault expected;
};

// Each mask must be one unbroken run of five to eight bits, inside the pixel and apart from the
// others. 0x0FE0 shares bit 11 with 0xF800; 0x05E0 has a gap at bit 9; 0x3FF00000 is ten bits
// wide; 0xF8000 reaches bit 19 of a 16-bit pixel; 0x0F00 has only four bits.
const std::vector<MaskCase> kMaskCases = {
    {"Rgb565", 16, 0xF800, 0x07E0, 0x001F, BitmapFault::kNone},
    {"Rgb888", 32, 0xFF0000, 0x00FF00, 0x0000FF, BitmapFault::kNone},
    {"ZeroBlueMask", 16, 0xFF00, 0x00FF, 0, BitmapFault::kBadMasks},
    {"OverlappingMasks", 16, 0xF800, 0x0FE0, 0x001F, BitmapFault::kBadMasks},
    {"SplitMask", 16, 0xF800, 0x05E0, 0x001F, BitmapFault::kBadMasks},
    {"MaskWiderThanEightBits", 32, 0x3FF00000, 0x000FFC00, 0x000003FF, BitmapFault::kBadMasks},
    {"MaskOutsideSixteenBits", 16, 0xF8000, 0x07E0, 0x001F, BitmapFault::kBadMasks},
    {"Rgb555", 16, 0x7C00, 0x03E0, 0x001F, BitmapFault::kNone},
    {"ChannelsNarrowerThanFiveBits", 16, 0x0F00, 0x00F0, 0x000F, BitmapFault::kBadMasks},
};

void PrintTo(const MaskCase& c, std::ostream* out) {
  *out << c.name;
}

class BitmapMaskCheck : public ::testing::TestWithParam<MaskCase> {};

TEST_P(BitmapMaskCheck, RefusesMasksThatScaleToWrongColours) {
  const MaskCase& c = GetParam();
  EXPECT_EQ(FindBitmapFault(BitFieldsBitmap(c.bit_count, c.red, c.green, c.blue)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(BitFields, BitmapMaskCheck, ::testing::ValuesIn(kMaskCases),
                         [](const auto& case_info) { return case_info.param.name; });

TEST(BitmapMaskCheck, MasksCutOffAfterA40ByteHeader) {
  Bytes file = BitFieldsBitmap(16, 0xF800, 0x07E0, 0x001F);
  // Keeps two of the blue mask's four bytes. The pixels are gone as well, but the header fault is
  // the one expected.
  file.resize(layout::kBlueMask + 2);
  EXPECT_EQ(FindBitmapFault(file), BitmapFault::kHeaderCut);
}

TEST(BitmapRleCheck, RunLengthNeedsItsDepthAndBottomUpRows) {
  // Two rows of two pixels: a run of 2, end of line, a run of 2, end of bitmap.
  const Bytes stream = {2, 1, 0, 0, 2, 0, 0, 1};
  Bytes file = Rle8Bitmap(2, 2, stream);
  EXPECT_EQ(FindBitmapFault(file), BitmapFault::kNone);

  // The stream is unchanged; a negative height means top-down rows, which run-length data does not
  // allow.
  Put32(file, layout::kHeight, static_cast<std::uint32_t>(-2));
  EXPECT_EQ(FindBitmapFault(file), BitmapFault::kBadCompression);
  // With the height back at 2, the four-bit encoding on eight-bit pixels is the only thing wrong.
  Put32(file, layout::kHeight, 2);
  Put32(file, layout::kCompression, layout::kRle4);
  EXPECT_EQ(FindBitmapFault(file), BitmapFault::kBadCompression);
}

TEST(BitmapRleCheck, StreamCutOffInsideARunIsRefused) {
  // The second row is a literal run of 3 pixels, 1 0 1, with a zero to pad it to an even length.
  // It passes although the picture is 2 wide, because a row is padded to 4 bytes, and although no
  // end of bitmap follows.
  Bytes file = Rle8Bitmap(2, 2, {2, 1, 0, 0, 0, 3, 1, 0, 1, 0});
  EXPECT_EQ(FindBitmapFault(file), BitmapFault::kNone);
  file.resize(file.size() - 3);  // the literal run's last pixel and its padding are gone
  EXPECT_EQ(FindBitmapFault(file), BitmapFault::kBadRleStream);
}

}  // namespace
}  // namespace quorvane::picture
