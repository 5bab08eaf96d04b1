#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "picture/rle_stream.h"

namespace quorvane::picture {
namespace {

struct RleCase {
  std::string name;
  RleDepth depth;
  std::vector<std::uint8_t> stream;  // for a 3 x 2 image
  bool covers;
};

// Pairs: (count, colour) is a run; (0, 0) end of line; (0, 1) end of bitmap; (0, 2, dx, dy)
// a move; (0, n >= 3) n literal pixels padded to an even byte count.
const std::vector<RleCase> kCases = {
    {"RunsWithEndOfLines", RleDepth::kEightBits, {3, 1, 0, 0, 3, 2, 0, 0, 0, 1}, true},
    {"LastRowWithoutEndOfLine", RleDepth::kEightBits, {3, 1, 0, 0, 3, 2, 0, 1}, true},
    {"RowSplitIntoRuns", RleDepth::kEightBits, {1, 1, 2, 5, 0, 0, 2, 1, 1, 2, 0, 1}, true},
    {"LiteralPaddedToEvenLength", RleDepth::kEightBits, {0, 3, 7, 8, 9, 0, 0, 0, 3, 1, 0, 1}, true},
    {"FourBitLiteralPadded", RleDepth::kFourBits, {0, 3, 0x12, 0x30, 0, 0, 3, 0x11, 0, 1}, true},
    {"TrailingBytesAfterEnd", RleDepth::kEightBits, {3, 1, 0, 0, 3, 1, 0, 1, 9, 9, 9}, true},
    {"RunPastRowEnd", RleDepth::kEightBits, {4, 1, 0, 0, 3, 1, 0, 1}, false},
    {"LiteralPastRowEnd", RleDepth::kEightBits, {0, 4, 1, 2, 3, 4, 0, 0, 3, 1, 0, 1}, false},
    {"EarlyEndOfLineLeavesAGap", RleDepth::kEightBits, {2, 1, 0, 0, 3, 1, 0, 1}, false},
    {"EarlyEndOfBitmapLeavesAGap", RleDepth::kEightBits, {3, 1, 0, 0, 2, 1, 0, 1}, false},
    {"DeltaSkipsPixels", RleDepth::kEightBits, {0, 2, 3, 0, 3, 1, 0, 1}, false},
    {"ThirdRow", RleDepth::kEightBits, {3, 1, 0, 0, 3, 1, 0, 0, 3, 1, 0, 1}, false},
    {"NoEndOfBitmap", RleDepth::kEightBits, {3, 1, 0, 0, 3, 1, 0, 0}, false},
    {"LiteralCutOff", RleDepth::kEightBits, {3, 1, 0, 0, 0, 3, 7, 8}, false},
    {"OddLastByte", RleDepth::kEightBits, {3, 1, 0, 0, 3, 1, 0}, false},
    {"Empty", RleDepth::kEightBits, {}, false},
};

void PrintTo(const RleCase& c, std::ostream* out) {
  *out << c.name;
}

class RleStream : public ::testing::TestWithParam<RleCase> {};

TEST_P(RleStream, CoversEveryPixelExactlyOnce) {
  EXPECT_EQ(RleStreamCoversImage(GetParam().stream, 3, 2, GetParam().depth), GetParam().covers);
}

INSTANTIATE_TEST_SUITE_P(ThreeByTwo, RleStream, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace quorvane::picture
