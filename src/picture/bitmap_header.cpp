/*
 * Gathers the headers and palette of a checked bitmap file into one BitmapHeader, whichever header
 * kind the file has. The header size is read first and picks the core or the info reader; the
 * palette comes last, since its place and length depend on the size and bit count already read. No
 * bounds are tested here, so the file must have passed FindBitmapFault first.
 */
#include "picture/bitmap_header.h"

#include "picture/bitmap_layout.h"

namespace quorvane::picture {
namespace {

namespace L = layout;

constexpr std::array<std::uint32_t, 3> kDefault16BitMasks = {0x7C00, 0x03E0, 0x001F};
constexpr std::array<std::uint32_t, 3> kDefault32BitMasks = {0xFF0000, 0x00FF00, 0x0000FF};

void ReadCoreHeader(std::span<const std::uint8_t> file, BitmapHeader& header) {
  header.width = L::LoadUint16(file, L::kCoreWidth);
  header.rows = L::LoadUint16(file, L::kCoreHeight);
  header.bit_count = L::LoadUint16(file, L::kCoreBitCount);
  // A core header states no compression, resolution or row order, so those fields keep their zero
  // and false defaults.
  header.masks = kDefault32BitMasks;
}

void ReadInfoHeader(std::span<const std::uint8_t> file, BitmapHeader& header) {
  header.width = L::LoadInt32(file, L::kWidth);
  const std::int32_t height = L::LoadInt32(file, L::kHeight);
  header.top_down = height < 0;
  // A stated height of -2 becomes two rows with top_down set.
  header.rows = header.top_down ? -height : height;
  header.bit_count = L::LoadUint16(file, L::kBitCount);
  header.compression = L::LoadUint32(file, L::kCompression);
  header.dots_per_metre_x = L::LoadInt32(file, L::kXPelsPerMeter);
  header.dots_per_metre_y = L::LoadInt32(file, L::kYPelsPerMeter);
  header.masks = header.bit_count == 16 ? kDefault16BitMasks : kDefault32BitMasks;
  // After a 40-byte header the masks follow it; larger headers hold them at the same place.
  if (header.compression == L::kBitFields) {
    header.masks = {L::LoadUint32(file, L::kRedMask), L::LoadUint32(file, L::kGreenMask),
                    L::LoadUint32(file, L::kBlueMask)};
  }
}

void ReadPalette(std::span<const std::uint8_t> file, BitmapHeader& header) {
  if (header.bit_count > 8) return;
  const bool core = header.header_size == L::kCoreHeaderSize;
  // A count of zero means a full palette: four-bit pixels then get 1 << 4 = 16 entries. A core
  // header has no count field; its file already holds other data at that offset.
  const std::uint32_t stated = core ? 0 : L::LoadUint32(file, L::kColoursUsed);
  const std::size_t colours = stated != 0 ? stated : std::size_t{1} << header.bit_count;
  const std::size_t entry_size = core ? L::kCorePaletteEntrySize : L::kPaletteEntrySize;
  const std::size_t start = L::kFileHeaderSize + header.header_size;
  header.palette.resize(colours);
  for (std::size_t i = 0; i < colours; ++i) {
    const auto entry = file.subspan(start + i * entry_size, 3);
    // Entries lie blue first in the file: bytes 01 02 03 become 0x030201.
    header.palette[i] = std::uint32_t{entry[2]} << 16 | std::uint32_t{entry[1]} << 8 | entry[0];
  }
}

}  // namespace

BitmapHeader ReadBitmapHeader(std::span<const std::uint8_t> file) {
  BitmapHeader header;
  header.header_size = L::LoadUint32(file, L::kInfoHeaderSize);
  header.pixel_offset = L::LoadUint32(file, L::kPixelOffset);
  if (header.header_size == L::kCoreHeaderSize) {
    ReadCoreHeader(file, header);
  } else {
    ReadInfoHeader(file, header);
  }
  ReadPalette(file, header);
  return header;
}

}  // namespace quorvane::picture
