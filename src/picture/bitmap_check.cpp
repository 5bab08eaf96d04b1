#include "picture/bitmap_check.h"

#include <array>
#include <bit>
#include <cstddef>

#include "picture/bitmap_layout.h"
#include "picture/rle_stream.h"

namespace quorvane::picture {
namespace {

// Far beyond any picture the laboratory stores, yet small enough that a forged header cannot
// make the decoder allocate more than a few hundred megabytes.
constexpr std::int64_t kMaxSide = 32768;
constexpr std::int64_t kMaxPixels = std::int64_t{1} << 26;

struct Header {
  std::uint32_t header_size = 0;
  std::uint32_t pixel_offset = 0;
  std::int64_t width = 0;
  std::int64_t height = 0;  // signed: negative for top-down rows
  std::uint16_t planes = 0;
  std::uint16_t bit_count = 0;
  std::uint32_t compression = layout::kUncompressed;
  std::uint32_t colours_used = 0;
  std::array<std::uint32_t, 4> masks{};  // red, green, blue, alpha
  std::size_t masks_end = 0;             // where the headers, masks included, end
};

bool IsCore(const Header& header) {
  return header.header_size == layout::kCoreHeaderSize;
}

bool IsKnownHeaderSize(std::uint32_t size) {
  switch (size) {
    case layout::kCoreHeaderSize:
    case layout::kInfoHeaderSize40:
    case layout::kInfoHeaderSize52:
    case layout::kInfoHeaderSize56:
    case layout::kOs2InfoHeaderSize:
    case layout::kV4HeaderSize:
    case layout::kV5HeaderSize:
      return true;
    default:
      return false;
  }
}

BitmapFault ReadHeader(std::span<const std::uint8_t> file, Header& header) {
  if (file.size() < 2 || file[layout::kSignature] != 'B' || file[layout::kSignature + 1] != 'M') {
    return BitmapFault::kNotBitmap;
  }
  if (file.size() < layout::kInfoHeaderSize + 4) return BitmapFault::kHeaderCut;
  header.pixel_offset = layout::LoadUint32(file, layout::kPixelOffset);
  header.header_size = layout::LoadUint32(file, layout::kInfoHeaderSize);
  if (!IsKnownHeaderSize(header.header_size)) return BitmapFault::kUnknownHeader;
  header.masks_end = layout::kFileHeaderSize + header.header_size;
  if (file.size() < header.masks_end) return BitmapFault::kHeaderCut;

  if (IsCore(header)) {
    header.width = layout::LoadUint16(file, layout::kCoreWidth);
    header.height = layout::LoadUint16(file, layout::kCoreHeight);
    header.planes = layout::LoadUint16(file, layout::kCorePlanes);
    header.bit_count = layout::LoadUint16(file, layout::kCoreBitCount);
    return BitmapFault::kNone;
  }
  header.width = layout::LoadInt32(file, layout::kWidth);
  header.height = layout::LoadInt32(file, layout::kHeight);
  header.planes = layout::LoadUint16(file, layout::kPlanes);
  header.bit_count = layout::LoadUint16(file, layout::kBitCount);
  header.compression = layout::LoadUint32(file, layout::kCompression);
  header.colours_used = layout::LoadUint32(file, layout::kColoursUsed);

  if (header.compression == layout::kBitFields && header.header_size == layout::kInfoHeaderSize40) {
    header.masks_end += layout::kSeparateMasksSize;
    if (file.size() < header.masks_end) return BitmapFault::kHeaderCut;
  }
  if (header.masks_end >= layout::kBlueMask + 4) {
    header.masks[0] = layout::LoadUint32(file, layout::kRedMask);
    header.masks[1] = layout::LoadUint32(file, layout::kGreenMask);
    header.masks[2] = layout::LoadUint32(file, layout::kBlueMask);
  }
  if (header.masks_end >= layout::kAlphaMask + 4) {
    header.masks[3] = layout::LoadUint32(file, layout::kAlphaMask);
  }
  return BitmapFault::kNone;
}

bool HasValidDimensions(const Header& header) {
  const std::int64_t rows = header.height < 0 ? -header.height : header.height;
  return header.width > 0 && rows > 0 && header.width <= kMaxSide && rows <= kMaxSide &&
         header.width * rows <= kMaxPixels;
}

bool HasValidBitCount(const Header& header) {
  switch (header.bit_count) {
    case 1:
    case 4:
    case 8:
    case 24:
      return true;
    case 2:
    case 16:
    case 32:
      return !IsCore(header);
    default:
      return false;
  }
}

// OS/2 2.x headers give codes 3 and 4 other meanings (Huffman, 24-bit runs) that are
// not read here, so only the codes both families share are allowed there.
bool HasValidCompression(const Header& header) {
  switch (header.compression) {
    case layout::kUncompressed:
      return true;
    case layout::kRle8:
      return header.bit_count == 8 && header.height > 0;
    case layout::kRle4:
      return header.bit_count == 4 && header.height > 0;
    case layout::kBitFields:
      return (header.bit_count == 16 || header.bit_count == 32) &&
             header.header_size != layout::kOs2InfoHeaderSize;
    default:
      return false;
  }
}

bool IsContiguous(std::uint32_t mask) {
  const std::uint32_t shifted = mask >> std::countr_zero(mask);
  return (shifted & (shifted + 1)) == 0;
}

// Each mask is one unbroken run of bits inside the pixel, and no two masks share a bit.
// The decoder widens a colour channel to eight bits by multiplying, not by repeating its
// bits: five or six bits lose only the customary few steps at the top (white is 248), but
// narrower channels come out visibly dark and wider ones wrong altogether. The alpha mask,
// which may be absent, is dropped from the picture and so may have any width.
bool HasValidMasks(const Header& header) {
  if (header.compression != layout::kBitFields) return true;
  const std::uint64_t pixel_bits = (std::uint64_t{1} << header.bit_count) - 1;
  std::uint32_t seen = 0;
  for (std::size_t i = 0; i < header.masks.size(); ++i) {
    const std::uint32_t mask = header.masks[i];
    const bool is_alpha = i == 3;
    if (is_alpha && mask == 0) continue;
    if (mask == 0 || !IsContiguous(mask) || (mask & seen) != 0 || mask > pixel_bits) return false;
    const int width = std::popcount(mask);
    if (!is_alpha && (width < 5 || width > 8)) return false;
    seen |= mask;
  }
  return true;
}

bool HasValidPalette(const Header& header) {
  const std::uint64_t entry_size = IsCore(header) ? 3 : 4;
  std::uint64_t colours = header.colours_used;
  if (header.bit_count <= 8) {
    const std::uint64_t most = std::uint64_t{1} << header.bit_count;
    if (colours > most) return false;
    if (colours == 0) colours = most;
  }
  return header.masks_end + colours * entry_size <= header.pixel_offset;
}

BitmapFault CheckPixelData(const Header& header, std::span<const std::uint8_t> file) {
  const std::uint64_t rows = header.height < 0 ? -header.height : header.height;
  const auto pixels = file.subspan(header.pixel_offset);
  switch (header.compression) {
    case layout::kRle8:
      return DecodeRleStream(pixels, header.width, header.height, RleDepth::kEightBits)
                 ? BitmapFault::kNone
                 : BitmapFault::kBadRleStream;
    case layout::kRle4:
      return DecodeRleStream(pixels, header.width, header.height, RleDepth::kFourBits)
                 ? BitmapFault::kNone
                 : BitmapFault::kBadRleStream;
    default: {
      // Rows are padded to whole 32-bit words.
      const std::uint64_t row_bytes =
          (static_cast<std::uint64_t>(header.width) * header.bit_count + 31) / 32 * 4;
      return row_bytes * rows <= pixels.size() ? BitmapFault::kNone : BitmapFault::kPixelDataCut;
    }
  }
}

}  // namespace

BitmapFault FindBitmapFault(std::span<const std::uint8_t> file) {
  Header header;
  if (const BitmapFault fault = ReadHeader(file, header); fault != BitmapFault::kNone) {
    return fault;
  }
  if (header.planes != 1) return BitmapFault::kPlanesNotOne;
  if (!HasValidDimensions(header)) return BitmapFault::kBadDimensions;
  if (!HasValidBitCount(header)) return BitmapFault::kBadBitCount;
  if (!HasValidCompression(header)) return BitmapFault::kBadCompression;
  if (!HasValidMasks(header)) return BitmapFault::kBadMasks;
  if (header.pixel_offset < header.masks_end || header.pixel_offset > file.size()) {
    return BitmapFault::kBadPixelOffset;
  }
  if (!HasValidPalette(header)) return BitmapFault::kBadPalette;
  return CheckPixelData(header, file);
}

}  // namespace quorvane::picture
