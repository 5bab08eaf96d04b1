#include "picture/bitmap_round_trip.h"

#include <algorithm>
#include <utility>

#include "picture/bitmap_header.h"
#include "picture/bitmap_layout.h"
#include "picture/bitmap_pixels.h"
#include "picture/picture_errors.h"
#include "picture/rle_stream.h"
#include "picture/saved_bitmap.h"

namespace quorvane::picture {
namespace {

namespace L = layout;

// Qt's image reader refuses a picture whose image would take more memory than this, and a
// colour picture loads as four bytes a pixel.
constexpr std::uint64_t kReaderAllocationLimit = std::uint64_t{128} << 20;

bool IsRunLength(const BitmapHeader& header) {
  return header.compression == L::kRle8 || header.compression == L::kRle4;
}

// Pictures that pass the check but that Qt's reader does not load: those with the 52- and
// 56-byte headers, two bits per pixel, or colour pictures past its allocation limit.
// Run-length pictures never reach that reader: our own decoder takes them, whatever their
// header.
bool QtLoads(const BitmapHeader& header) {
  if (!IsRunLength(header)) {
    if (header.header_size == L::kInfoHeaderSize52 || header.header_size == L::kInfoHeaderSize56) {
      return false;
    }
    if (header.bit_count == 2) return false;
  }
  const std::uint64_t pixels =
      static_cast<std::uint64_t>(header.width) * static_cast<std::uint64_t>(header.rows);
  return header.bit_count <= 8 || 4 * pixels <= kReaderAllocationLimit;
}

std::uint16_t SavedBitCount(std::uint16_t bit_count) {
  if (bit_count == 1) return 1;
  return bit_count <= 8 ? 8 : 24;
}

// The palette written: the file's, filled up with black to every index the saved bits hold.
std::vector<std::uint32_t> SavedPalette(const BitmapHeader& header, std::uint16_t saved_bits) {
  std::vector<std::uint32_t> palette = header.palette;
  if (saved_bits <= 8) palette.resize(std::size_t{1} << saved_bits, 0);
  return palette;
}

// Qt's grey level of a colour: red, green and blue weighed 11, 16 and 5 in 32.
int Grey(std::uint32_t rgb) {
  const auto red = static_cast<int>((rgb >> 16) & 0xFF);
  const auto green = static_cast<int>((rgb >> 8) & 0xFF);
  const auto blue = static_cast<int>(rgb & 0xFF);
  return (red * 11 + green * 16 + blue * 5) / 32;
}

// A one-bit picture is saved with the lighter of its two colours first: when the file has the
// darker first, the two entries change places and every bit of the pixels turns over.
bool PutsLighterColourFirst(std::vector<std::uint32_t>& palette) {
  if (palette.size() != 2 || Grey(palette[0]) >= Grey(palette[1])) return false;
  std::swap(palette[0], palette[1]);
  return true;
}

std::int32_t Resolution(std::int32_t stated, int default_dots_per_metre) {
  return stated != 0 ? stated : default_dots_per_metre;
}

// Run-length encoded pixels are painted top row first over the zero-filled rows, which then
// turn over to run from the bottom up.
void DecodeRunLengthRows(std::span<const std::uint8_t> file, const BitmapHeader& header,
                         const SavedRows& saved) {
  const RleDepth depth = header.bit_count == 4 ? RleDepth::kFourBits : RleDepth::kEightBits;
  if (!DecodeRleStream(file.subspan(header.pixel_offset), header.width, header.rows, depth,
                       IndexRows{saved.bytes, saved.stride})) {
    throw EInvalidGraphic();
  }
  for (std::int32_t top = 0, bottom = header.rows - 1; top < bottom; ++top, --bottom) {
    std::ranges::swap_ranges(saved.Row(top), saved.Row(bottom));
  }
}

void DecodePixels(std::span<const std::uint8_t> file, const BitmapHeader& header,
                  const SavedRows& saved) {
  if (IsRunLength(header)) {
    DecodeRunLengthRows(file, header, saved);
    return;
  }
  const SourceRows source{file.subspan(header.pixel_offset),
                          PaddedRowSize(header.width, header.bit_count), header.width, header.rows,
                          header.top_down};
  switch (header.bit_count) {
    case 1:
    case 8:
      CopyRows(source, saved);
      return;
    case 4:
      WidenFourBitRows(source, saved);
      return;
    default:
      DecodeColourRows(source, header.bit_count, header.masks, saved);
      return;
  }
}

}  // namespace

void RoundTripBitmap(std::span<const std::uint8_t> file, int default_dots_per_metre,
                     std::vector<std::uint8_t>& out) {
  const BitmapHeader header = ReadBitmapHeader(file);
  if (!QtLoads(header)) throw EInvalidGraphic();
  const SavedBitmapShape shape{header.width, header.rows, SavedBitCount(header.bit_count),
                               Resolution(header.dots_per_metre_x, default_dots_per_metre),
                               Resolution(header.dots_per_metre_y, default_dots_per_metre)};
  std::vector<std::uint32_t> palette = SavedPalette(header, shape.bit_count);
  const bool turn_bits_over = PutsLighterColourFirst(palette);
  const std::span<std::uint8_t> pixels = StartSavedBitmap(shape, palette, out);
  DecodePixels(file, header, SavedRows{pixels, PaddedRowSize(shape.width, shape.bit_count)});
  if (turn_bits_over) {
    for (std::uint8_t& byte : pixels) byte = static_cast<std::uint8_t>(~byte);
  }
}

}  // namespace quorvane::picture
