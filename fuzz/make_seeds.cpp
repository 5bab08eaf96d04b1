// Writes a small seed corpus for every fuzz target: fuzz_seeds <folder> fills
// <folder>/fuzz_conversion, fuzz_text_reader, fuzz_environment_block and fuzz_bitmap.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "support/fuzz_drive.h"
#include "support/measurement_file.h"
#include "support/small_bitmap.h"

using namespace quorvane::fuzzing;
using Bytes = std::vector<std::uint8_t>;

namespace {

// The view carries its own length, so NUL bytes inside the text are kept, and the copy outlives a
// temporary string argument.
Bytes FromText(std::string_view text) {
  return Bytes(text.begin(), text.end());
}

// Files are numbered by position, so a rerun overwrites them; once a list has become shorter, the
// higher numbers stay behind from the earlier run.
void WriteSeeds(const std::filesystem::path& folder, const std::vector<Bytes>& seeds) {
  std::filesystem::create_directories(folder);
  for (std::size_t i = 0; i < seeds.size(); ++i) {
    WriteFileBytes((folder / ("seed-" + std::to_string(i))).string(), seeds[i]);
  }
}

std::vector<Bytes> ConversionSeeds() {
  using F = PatchField;
  // Written at kMode, this sets Mode to 0, SubMode to 2 and YesNoFlag to 0.
  const Bytes mode_zero_sub_two{0, 2, 0};
  return {
      PatchScript(FileShape::kWhole).Script(),
      PatchScript(FileShape::kOneByteShort).Script(),
      PatchScript(FileShape::kTrailing).Script(),
      PatchScript::Raw(FromText("a file far too short to hold a record")),
      PatchScript(FileShape::kWhole).Int32(F::kLineCount, 0).Script(),
      PatchScript(FileShape::kWhole).Int32(F::kLineCount, -5).Script(),
      PatchScript(FileShape::kWhole).Double(F::kF2, 0).Script(),
      PatchScript(FileShape::kWhole).Int32(F::kPictureSize, -1).Script(),
      PatchScript(FileShape::kWhole).Int32(F::kPictureSize, 0).Script(),
      PatchScript(FileShape::kWhole)
          .Int32(F::kPictureSize, std::numeric_limits<int>::max())
          .Script(),
      PatchScript(FileShape::kWhole).Bytes(F::kMode, mode_zero_sub_two).Script(),
      PatchScript(FileShape::kWhole)
          .Text(F::kCommaList, "1,2,3,4,5")
          .Text(F::kShortText1, "\xe1\xe2\xe3 ANSI")
          .Script(),
      PatchScript(FileShape::kWhole).Text(F::kLine2, "  401.00  abc").Script(),
      PatchScript(FileShape::kWhole).Text(F::kLine1, "1E4000 1").Script(),
      PatchScript(FileShape::kWhole)
          .Text(F::kLine1, "  -1.5e-3\t  7.25e+2")
          .RepeatLine1(9999)
          .Int32(F::kLineCount, 10000)
          .Script(),
      PatchScript(FileShape::kWhole).Int32(F::kLineCount, 10001).Script(),
  };
}

std::vector<Bytes> TextSeeds() {
  using namespace std::string_literals;
  // The first byte is the line capacity: 0x32 allows 50 characters, while 5 is less than the nine
  // of "some text". Without the s suffix, the seed that begins with \x00 would be empty.
  return {
      FromText("\x32  400.00  12.50000\r\n  401.00  25.00000\r\n"s),
      FromText("\x05 1 2\nsome text\n3.5e10 -0\r\nnext\rline\n"s),
      FromText("\x40 5. .5\n+1e-5000 -1e+5000\n\x1a"
               " after the end"s),
      FromText("\x00 abc def\n\n\n1 2"s),
  };
}

std::vector<Bytes> EnvironmentSeeds() {
  using namespace std::string_literals;
  // The s suffix keeps the text after the first NUL. An entry must not begin with a digit from 0
  // to 7, which would join the \0 before it into one octal escape.
  return {
      FromText("USERNAME=alice\0COMPUTERNAME=LAB-7\0OS=Windows_NT\0"s),
      FromText("=C:=C:\\ZOKA\0PATH=/bin:/usr/bin\0EMPTY=\0NOVALUE\0A=b=c\0"s),
      FromText("name=one\0NAME=two\0\0after=the end\0"s),
  };
}

std::vector<Bytes> BitmapSeeds() {
  std::vector<Bytes> seeds;
  // A width of 7 leaves padding in the rows at every depth but 32 bits: at 24 bits, 21 bytes grow
  // to 24.
  for (const int bits : {1, 4, 8, 24, 32}) seeds.push_back(SmallBitmap(7, 5, bits));
  seeds.push_back(SmallBitmap(1, 1, 24));
  return seeds;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  WriteSeeds(folder / "fuzz_conversion", ConversionSeeds());
  WriteSeeds(folder / "fuzz_text_reader", TextSeeds());
  WriteSeeds(folder / "fuzz_environment_block", EnvironmentSeeds());
  WriteSeeds(folder / "fuzz_bitmap", BitmapSeeds());
  // A folder or file that cannot be written ends the program earlier, so status 0 means that every
  // seed was stored.
  return 0;
}
