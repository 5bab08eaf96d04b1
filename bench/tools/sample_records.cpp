// Writes measurement files for the whole-process benchmark and the output comparison:
//   quorvane_sample_records full FOLDER COUNT       full-size records (10,000 lines, 2 MB picture)
//   quorvane_sample_records kinds FOLDER [BMP...]   records of every kind, the given bitmaps
//                                                   each embedded in a record of its own
// The files are the same on every run: no clock and no unseeded randomness.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "records/little_endian.h"
#include "records/measurement_record.h"
#include "support/measurement_file.h"
#include "support/small_bitmap.h"

namespace {

using quorvane::fuzzing::FileShape;
using quorvane::fuzzing::PatchField;
using quorvane::fuzzing::PatchScript;
using quorvane::records::MeasurementLayout;
using Bytes = std::vector<std::uint8_t>;

void WriteFile(const std::filesystem::path& path, const Bytes& bytes) {
  // Truncating matters when a folder is used again: a shorter file would otherwise keep the tail
  // of the longer one it replaces.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

Bytes ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Stores the value low byte first over four existing bytes, so 54 becomes 36 00 00 00 in hex. It
// never grows the vector: at + 3 must already be a valid index. Negative numbers are passed as
// their unsigned form, so -2 is stored as FE FF FF FF.
void Put32(Bytes& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// A 24-bit picture of 1000 x 663 that, with a few trailing bytes, fills the picture field.
Bytes FullSizeBitmap(unsigned seed) {
  // A row is 1000 * 3 = 3000 bytes, a multiple of 4, so it needs no padding. With the 54 header
  // bytes the image ends at 1,989,054, and the rest of the field stays zero.
  constexpr std::uint32_t kWidth = 1000, kHeight = 663, kStride = 3000;
  Bytes bmp(MeasurementLayout::kPictureCapacity, 0);
  bmp[0] = 'B';
  bmp[1] = 'M';
  Put32(bmp, 2, static_cast<std::uint32_t>(bmp.size()));
  Put32(bmp, 10, 54);
  Put32(bmp, 14, 40);
  Put32(bmp, 18, kWidth);
  Put32(bmp, 22, kHeight);
  bmp[26] = 1;
  bmp[28] = 24;
  Put32(bmp, 34, kStride * kHeight);
  // The seed shifts each pixel byte, so records with neighbouring numbers carry different
  // pictures. Only its low eight bits count: seeds 0 and 256 give the same pixels.
  for (std::size_t i = 54; i < 54 + kStride * kHeight; ++i)
    bmp[i] = static_cast<std::uint8_t>(i * 7 + seed);
  return bmp;
}

// Fills one record that is kept between calls and returns a reference to it. The next call
// overwrites it, so a caller must copy or write out the bytes before asking for another.
quorvane::records::TMeasurementRecord& FullRecord(unsigned seed) {
  static auto record = std::make_unique<quorvane::records::TMeasurementRecord>();
  auto& r = *record;
  for (std::size_t k = 1; k <= MeasurementLayout::kLineCapacity; ++k) {
    const std::size_t v = k * 37 + seed * 101;
    r.SetLine(k, "  " + std::to_string(400 + k / 10) + "." + std::to_string(k % 10) + "0  " +
                     std::to_string(v % 9973) + "." + std::to_string(v % 1000));
  }
  r.SetLineCount(static_cast<std::int32_t>(MeasurementLayout::kLineCapacity));
  r.SetF2(1000.0);
  r.SetCommaList("1.5,2,Sample " + std::to_string(seed) + ",4");
  // The mode runs through 0, 1 and 2 as the seed rises, so three records in a row cover all three.
  r.SetMode(static_cast<std::uint8_t>(seed % 3));
  r.SetSubMode(2);
  r.SetYesNoFlag(1);
  r.SetShortText(1, "first");
  const Bytes picture = FullSizeBitmap(seed);
  std::ranges::copy(picture, r.PictureData().begin());
  r.SetPictureSize(static_cast<std::int32_t>(picture.size()));
  return r;
}

// Pads to five digits, so 7 becomes 00007 and names sort in the order of their numbers up to
// 99999. Larger numbers just get longer, and the buffer has room for any 64-bit value.
std::string Numbered(std::size_t i) {
  char name[32];
  std::snprintf(name, sizeof name, "%05zu", i);
  return name;
}

void WriteFull(const std::filesystem::path& folder, std::size_t count) {
  std::filesystem::create_directories(folder);
  for (std::size_t i = 0; i < count; ++i) {
    // The index is the seed, which makes each file differ from its neighbours yet come out the
    // same on every run. The reference is to the shared record, whose bytes are copied and written
    // before the next round refills it.
    const auto& record = FullRecord(static_cast<unsigned>(i));
    WriteFile(folder / ("full-" + Numbered(i) + ".dat"),
              Bytes(record.Bytes().begin(), record.Bytes().end()));
  }
}

// A script that stores `picture` as the template's picture with its size. Each piece is an
// "any offset" patch: field, length, three offset bytes, then up to 255 bytes.
Bytes WithPicture(const Bytes& picture) {
  Bytes script = PatchScript(FileShape::kWhole)
                     .Int32(PatchField::kPictureSize, static_cast<std::int32_t>(picture.size()))
                     .Script();
  // A piece holds at most 255 bytes because its length is stored in one byte: a picture of 600
  // bytes becomes pieces of 255, 255 and 90. An empty picture adds no piece, leaving only the
  // patch that sets the size to 0.
  for (std::size_t at = 0; at < picture.size(); at += 255) {
    const std::size_t n = std::min<std::size_t>(255, picture.size() - at);
    const std::size_t offset = MeasurementLayout::kPictureData + at;
    // The offset counts from the start of the file and goes low byte first. Three bytes reach
    // offsets below 16,777,216, so the whole picture field has to lie under that.
    script.insert(script.end(),
                  {static_cast<std::uint8_t>(PatchField::kAnyOffset), static_cast<std::uint8_t>(n),
                   static_cast<std::uint8_t>(offset), static_cast<std::uint8_t>(offset >> 8),
                   static_cast<std::uint8_t>(offset >> 16)});
    script.insert(script.end(), picture.begin() + static_cast<std::ptrdiff_t>(at),
                  picture.begin() + static_cast<std::ptrdiff_t>(at + n));
  }
  return script;
}

// Pictures of every depth, palette size, orientation and compression the loader meets.
std::vector<Bytes> GeneratedPictures() {
  std::vector<Bytes> pictures;
  for (const int bits : {1, 4, 8, 16, 24, 32}) {
    for (const auto& [w, h] : {std::pair{1, 1}, {5, 3}, {17, 9}, {64, 2}}) {
      Bytes bmp = quorvane::fuzzing::SmallBitmap(w, h, bits);
      pictures.push_back(bmp);
      Bytes top_down = bmp;  // negative height: rows from the top
      // Only the sign of the height changes, not the pixel bytes, so the same rows are read in the
      // opposite order.
      Put32(top_down, 22, static_cast<std::uint32_t>(-h));
      pictures.push_back(top_down);
      Bytes no_resolution = bmp;
      // Offsets 38 and 42 are the horizontal and vertical pixels per metre; zero leaves the
      // resolution unstated.
      Put32(no_resolution, 38, 0);
      Put32(no_resolution, 42, 0);
      pictures.push_back(no_resolution);
      Bytes trailing = bmp;
      trailing.insert(trailing.end(), 7, 0xAB);
      pictures.push_back(trailing);
      if (bits <= 8) {
        // A short palette: fewer colours than the depth can index.
        const std::uint32_t used = bits == 1 ? 1 : (1u << bits) / 2 - 1;
        // The count is 1 of 2 colours at 1 bit, 7 of 16 at 4 bits and 127 of 256 at 8 bits. One
        // bit is a case of its own because the formula would give 0, which in this header field
        // means a full palette. The palette bytes themselves stay in place; only the count at
        // offset 46 changes.
        Bytes short_palette = bmp;
        Put32(short_palette, 46, used);
        pictures.push_back(short_palette);
      }
    }
  }
  // Run-length encoded pixels, 8 and 4 bits: a run, a literal, end of line, end of picture.
  for (const int bits : {8, 4}) {
    Bytes bmp = quorvane::fuzzing::SmallBitmap(4, 2, bits);
    // The palette has four bytes for each colour, so the pixels begin at 54 + 1024 = 1078 for 8
    // bits and at 54 + 64 = 118 for 4 bits. Cutting there keeps the headers and palette and drops
    // the plain pixels.
    const std::size_t pixels = 54 + 4 * (std::size_t{1} << bits);
    bmp.resize(pixels);
    const Bytes stream{2, 1, 0, 2, 3, 2, 0, 0, 4, 5, 0, 1};
    bmp.insert(bmp.end(), stream.begin(), stream.end());
    // The encoded stream has another length than the pixels it replaces, so both sizes are set
    // again: the file is 1090 or 130 bytes long and the image 12. Compression is 1 for 8-bit run
    // lengths and 2 for 4-bit ones.
    Put32(bmp, 2, static_cast<std::uint32_t>(bmp.size()));
    Put32(bmp, 30, bits == 8 ? 1 : 2);
    Put32(bmp, 34, static_cast<std::uint32_t>(stream.size()));
    pictures.push_back(bmp);
  }
  pictures.push_back({});                   // an empty picture
  // This starts with the right two letters but is too short for even the 14-byte file header.
  pictures.push_back({'B', 'M', 1, 2, 3});  // not a picture
  return pictures;
}

// Records whose texts (the comma list and the first two short texts) hold every lead byte of
// the double-byte code pages 932, 936, 949 and 950 with trail bytes valid in some of them and
// in none, then the bytes that read differently in each of them, and a lead byte at the end
// of a text.
std::vector<Bytes> DoubleByteTextScripts() {
  using F = PatchField;
  static constexpr unsigned char kTrails[] = {0x20, 0x40, 0x41, 0x5C, 0x7E, 0x7F,
                                              0x80, 0xA0, 0xA1, 0xFE, 0xFF};
  std::string pairs;
  for (unsigned lead = 0x81; lead <= 0xFE; ++lead) {
    for (const unsigned char trail : kTrails) {
      pairs += static_cast<char>(lead);
      pairs += static_cast<char>(trail);
    }
  }
  pairs += "\x1a\x1c\x7f\x80\xa0\xfd\xfe\xff\x81";
  std::vector<Bytes> scripts;
  for (std::size_t at = 0; at < pairs.size(); at += 200 + 30 + 30) {
    const auto part = [&pairs, at](std::size_t offset, std::size_t length) {
      return offset >= pairs.size() - at ? std::string() : pairs.substr(at + offset, length);
    };
    scripts.push_back(PatchScript(FileShape::kWhole)
                          .Text(F::kCommaList, part(0, 200))
                          .Text(F::kShortText1, part(200, 30))
                          .Text(F::kShortText2, part(230, 30))
                          .Script());
  }
  return scripts;
}

void WriteKinds(const std::filesystem::path& folder, const std::vector<std::string>& bitmaps) {
  using F = PatchField;
  std::filesystem::create_directories(folder);
  std::vector<Bytes> scripts{
      PatchScript(FileShape::kWhole).Script(),
      PatchScript(FileShape::kOneByteShort).Script(),
      PatchScript(FileShape::kTrailing).Script(),
      PatchScript(FileShape::kWhole).Int32(F::kLineCount, 0).Script(),
      PatchScript(FileShape::kWhole).Int32(F::kLineCount, -5).Script(),
      PatchScript(FileShape::kWhole).Double(F::kF2, 0).Script(),
      PatchScript(FileShape::kWhole).Double(F::kF2, -3.5e300).Script(),
      PatchScript(FileShape::kWhole).Int32(F::kPictureSize, -1).Script(),
      PatchScript(FileShape::kWhole).Int32(F::kPictureSize, 0).Script(),
      PatchScript(FileShape::kWhole)
          .Int32(F::kPictureSize, std::numeric_limits<int>::max())
          .Script(),
      PatchScript(FileShape::kWhole).Bytes(F::kMode, Bytes{0, 2, 0}).Script(),
      PatchScript(FileShape::kWhole).Bytes(F::kMode, Bytes{0, 4, 255}).Script(),
      PatchScript(FileShape::kWhole).Bytes(F::kMode, Bytes{2, 7, 0}).Script(),
      PatchScript(FileShape::kWhole).Bytes(F::kMode, Bytes{5, 3, 1}).Script(),
      PatchScript(FileShape::kWhole)
          .Text(F::kCommaList, "1,2,3,4,5")
          .Text(F::kShortText1, "\xe1\xe2\xe3 ANSI")
          .Script(),
      PatchScript(FileShape::kWhole).Text(F::kCommaList, "").Script(),
      PatchScript(FileShape::kWhole).Text(F::kLine2, "  401.00  abc").Script(),
      PatchScript(FileShape::kWhole).Text(F::kLine2, "  401,00  2,5").Script(),
      PatchScript(FileShape::kWhole).Text(F::kLine1, "1E4000 1").Script(),
      PatchScript(FileShape::kWhole).Text(F::kLine1, "12345.678 -0.0000001").Script(),
      PatchScript(FileShape::kWhole).Text(F::kLine1, "1e-4000 1e300").Script(),
      PatchScript(FileShape::kWhole).Text(F::kLine1, "400").Script(),
      PatchScript(FileShape::kWhole).Text(F::kLine1, "1 2\r3 4\x1a 5").Script(),
      PatchScript(FileShape::kWhole).Text(F::kLine3, "7 8 " + std::string(46, 'x')).Script(),
      PatchScript(FileShape::kWhole)
          .Text(F::kLine1, "  -1.5e-3\t  7.25e+2")
          .RepeatLine1(9999)
          .Int32(F::kLineCount, 10000)
          .Script(),
      PatchScript(FileShape::kWhole).Int32(F::kLineCount, 10001).Script(),
      PatchScript::Raw(Bytes(20, 'x')),
  };
  // Random patches over every field, from a fixed seed.
  std::mt19937 random(20240611);
  for (int i = 0; i < 60; ++i) {
    Bytes script{static_cast<std::uint8_t>(16 + random() % 12)};
    const int patches = 1 + static_cast<int>(random() % 6);
    for (int p = 0; p < patches; ++p) {
      const auto field =
          static_cast<std::uint8_t>(random() % static_cast<unsigned>(F::kRepeatLine1));
      const auto length = static_cast<std::uint8_t>(random() % 24);
      script.push_back(field);
      script.push_back(length);
      for (int b = 0; b < length; ++b) {
        // Mostly digits, blanks and signs, so that lines still hold numbers.
        static constexpr char kAlphabet[] = "0123456789 .-+eE,\r\n\x1a";
        script.push_back(random() % 3 == 0 ? static_cast<std::uint8_t>(random())
                                           : static_cast<std::uint8_t>(
                                                 kAlphabet[random() % (sizeof kAlphabet - 1)]));
      }
    }
    scripts.push_back(script);
  }
  for (const Bytes& picture : GeneratedPictures()) scripts.push_back(WithPicture(picture));
  for (const std::string& bitmap : bitmaps) {
    const Bytes picture = ReadFile(bitmap);
    if (picture.size() <= MeasurementLayout::kPictureCapacity)
      scripts.push_back(WithPicture(picture));
  }
  for (const Bytes& script : DoubleByteTextScripts()) scripts.push_back(script);
  for (std::size_t i = 0; i < scripts.size(); ++i) {
    WriteFile(folder / ("kind-" + Numbered(i) + ".dat"),
              quorvane::fuzzing::MeasurementFile(scripts[i]));
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 3 && args[0] == "full") {
    WriteFull(args[1], std::stoul(args[2]));
    return 0;
  }
  if (args.size() >= 2 && args[0] == "kinds") {
    // Bitmaps are optional: with only a folder given, the range is empty and just the built-in
    // kinds are written.
    WriteKinds(args[1], std::vector<std::string>(args.begin() + 2, args.end()));
    return 0;
  }
  std::fputs("usage: quorvane_sample_records full FOLDER COUNT | kinds FOLDER [BMP...]\n", stderr);
  return 2;
}
