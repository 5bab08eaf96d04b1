#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "picture/rle_stream.h"

namespace quorvane::picture {
namespace {

using Indices = std::vector<std::uint8_t>;

struct RleCase {
  std::string name;
  RleDepth depth;
  Indices stream;                  // for a 3 x 2 picture
  std::optional<Indices> decoded;  // top row first; none when the stream is refused
};

constexpr RleDepth k4 = RleDepth::kFourBits;
constexpr RleDepth k8 = RleDepth::kEightBits;

// Pairs: (count, colour) is a run; (0, 0) end of line; (0, 1) end of bitmap; (0, 2, dx, dy)
// a move right and up; (0, n >= 3) n literal pixels padded to an even byte count. The first
// row in a stream is the bottom one. Rows of three pixels are padded to four at eight bits
// and to eight at four bits.
const std::vector<RleCase> kCases = {
    {"RunsWithEndOfLines", k8, {3, 1, 0, 0, 3, 2, 0, 0, 0, 1}, Indices{2, 2, 2, 1, 1, 1}},
    {"LastRowWithoutEndOfLine", k8, {3, 1, 0, 0, 3, 2, 0, 1}, Indices{2, 2, 2, 1, 1, 1}},
    {"LastRowWithoutAnyMarker", k8, {3, 1, 0, 0, 3, 2}, Indices{2, 2, 2, 1, 1, 1}},
    {"RowsSplitIntoRuns", k8, {1, 1, 2, 5, 0, 0, 2, 1, 1, 2, 0, 1}, Indices{1, 1, 2, 1, 5, 5}},
    {"LiteralPaddedToEvenLength",
     k8,
     {0, 3, 7, 8, 9, 0, 0, 0, 3, 1, 0, 1},
     Indices{1, 1, 1, 7, 8, 9}},
    {"FourBitRunAlternatesNibbles",
     k4,
     {3, 0x12, 0, 0, 2, 0x45, 1, 0x6F, 0, 1},
     Indices{4, 5, 6, 1, 2, 1}},
    {"FourBitOddLiteralPadded",
     k4,
     {0, 3, 0x12, 0x30, 0, 0, 0, 3, 0x45, 0x60, 0, 1},
     Indices{4, 5, 6, 1, 2, 3}},
    {"TrailingBytesAfterEnd", k8, {3, 1, 0, 0, 3, 2, 0, 1, 9, 9, 9}, Indices{2, 2, 2, 1, 1, 1}},
    {"RowsRunToThePaddedLength",
     k8,
     {4, 1, 0, 0, 0, 4, 2, 3, 4, 5, 0, 1},
     Indices{2, 3, 4, 1, 1, 1}},
    {"FourBitRowsRunToThePaddedLength",
     k4,
     {8, 0x12, 0, 0, 0, 8, 0x34, 0x56, 0x78, 0x9A, 0, 1},
     Indices{3, 4, 5, 1, 2, 1}},
    {"EarlyEndOfLineLeavesEntryZero", k8, {2, 1, 0, 0, 3, 2, 0, 1}, Indices{2, 2, 2, 1, 1, 0}},
    {"EarlyEndOfBitmapLeavesEntryZero", k8, {3, 1, 0, 1}, Indices{0, 0, 0, 1, 1, 1}},
    {"EndOfBitmapAtTheStart", k8, {0, 1}, Indices{0, 0, 0, 0, 0, 0}},
    {"MoveWithinARow", k8, {1, 4, 0, 2, 1, 0, 1, 5, 0, 0, 3, 6, 0, 1}, Indices{6, 6, 6, 4, 0, 5}},
    {"MoveUpAndRight", k8, {0, 2, 1, 1, 2, 3, 0, 1}, Indices{0, 3, 3, 0, 0, 0}},
    {"MoveToTheRowEnd", k8, {1, 4, 0, 2, 2, 0, 0, 0, 3, 6}, Indices{6, 6, 6, 4, 0, 0}},

    {"RunPastThePaddedLength", k8, {5, 1, 0, 0, 3, 1, 0, 1}, std::nullopt},
    {"LiteralPastThePaddedLength", k8, {3, 1, 0, 0, 2, 1, 0, 3, 1, 2, 3, 0, 0, 1}, std::nullopt},
    {"FourBitRunPastThePaddedLength", k4, {9, 0x11, 0, 0, 3, 0x11, 0, 1}, std::nullopt},
    {"MovePastTheRowEnd", k8, {1, 4, 0, 2, 3, 0, 0, 1}, std::nullopt},
    {"MoveAboveTheLastRow", k8, {0, 2, 0, 2, 0, 1}, std::nullopt},
    {"MoveCutOff", k8, {3, 1, 0, 0, 0, 2, 1}, std::nullopt},
    {"ThirdRow", k8, {3, 1, 0, 0, 3, 1, 0, 0, 3, 1, 0, 1}, std::nullopt},
    {"EndOfLineAfterTheLastRow", k8, {3, 1, 0, 0, 3, 1, 0, 0, 0, 0, 0, 1}, std::nullopt},
    {"EndsBeforeTheLastRowIsDone", k8, {3, 1, 0, 0, 2, 1}, std::nullopt},
    {"EndsAfterAnEndOfLine", k8, {3, 1, 0, 0}, std::nullopt},
    {"LiteralCutOff", k8, {3, 1, 0, 0, 0, 3, 7, 8}, std::nullopt},
    {"FourBitLiteralCutOff", k4, {3, 0x11, 0, 0, 0, 5, 0x12, 0x34}, std::nullopt},
    {"OddLastByte", k8, {3, 1, 0, 0, 3, 1, 0}, std::nullopt},
    {"Empty", k8, {}, std::nullopt},
};

void PrintTo(const RleCase& c, std::ostream* out) {
  *out << c.name;
}

class RleStream : public ::testing::TestWithParam<RleCase> {};

// Rows of five bytes: three pixels, then two that the decoder must leave alone.
TEST_P(RleStream, DecodesOrRefuses) {
  const RleCase& c = GetParam();
  constexpr std::size_t kStride = 5;
  constexpr std::uint8_t kOutside = 0xEE;
  Indices rows = {0, 0, 0, kOutside, kOutside, 0, 0, 0, kOutside, kOutside};
  const bool decoded = DecodeRleStream(c.stream, 3, 2, c.depth, IndexRows{rows, kStride});

  EXPECT_EQ(DecodeRleStream(c.stream, 3, 2, c.depth), c.decoded.has_value()) << "check only";
  ASSERT_EQ(decoded, c.decoded.has_value());
  for (std::size_t row = 0; row < 2; ++row) {
    EXPECT_EQ(rows[row * kStride + 3], kOutside);
    EXPECT_EQ(rows[row * kStride + 4], kOutside);
  }
  if (!c.decoded) return;
  const Indices pixels = {rows[0], rows[1], rows[2], rows[5], rows[6], rows[7]};
  EXPECT_EQ(pixels, *c.decoded);
}

INSTANTIATE_TEST_SUITE_P(ThreeByTwo, RleStream, ::testing::ValuesIn(kCases),
                         [](const auto& case_info) { return case_info.param.name; });

TEST(RleStreamSizes, PaddedLengthFollowsTheWidth) {
  // Eight-bit rows of 4 pixels need no padding; rows of 5 are padded to 8.
  EXPECT_FALSE(DecodeRleStream(std::vector<std::uint8_t>{5, 1, 0, 1}, 4, 1, k8));
  EXPECT_TRUE(DecodeRleStream(std::vector<std::uint8_t>{8, 1, 0, 1}, 5, 1, k8));
  EXPECT_FALSE(DecodeRleStream(std::vector<std::uint8_t>{9, 1, 0, 1}, 5, 1, k8));
  // Four-bit rows of 9 pixels are padded to 16.
  EXPECT_TRUE(DecodeRleStream(std::vector<std::uint8_t>{16, 1, 0, 1}, 9, 1, k4));
  EXPECT_FALSE(DecodeRleStream(std::vector<std::uint8_t>{17, 1, 0, 1}, 9, 1, k4));
}

}  // namespace
}  // namespace quorvane::picture
