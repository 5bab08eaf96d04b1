#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "records/little_endian.h"

namespace quorvane::picture::layout {

// A Windows bitmap file starts with a 14-byte file header, followed by an info header whose
// first four bytes give its own size. Offsets below are from the start of the file.
//
//   File header (14 bytes)
//     0  u16  "BM"
//     2  u32  file size (often wrong in the wild; not relied on)
//     6  u32  reserved
//    10  u32  offset of the pixel data
//   Info header, common start
//    14  u32  size of the info header
//   OS/2 1.x core header (12 bytes)
//    18  u16  width
//    20  u16  height (always bottom-up)
//    22  u16  planes
//    24  u16  bits per pixel
//   Windows info header (40 bytes, and the 52/56/64/108/124-byte variants that extend it)
//    18  i32  width
//    22  i32  height (negative for top-down rows)
//    26  u16  planes
//    28  u16  bits per pixel
//    30  u32  compression
//    34  u32  size of the pixel data
//    38  i32  horizontal resolution
//    42  i32  vertical resolution
//    46  u32  colours used
//    50  u32  important colours
//    54  u32  red mask   } inside the header from 52 bytes on; right after a
//    58  u32  green mask } 40-byte header when the compression is "bit fields"
//    62  u32  blue mask  }
//    66  u32  alpha mask, inside the header from 56 bytes on
inline constexpr std::size_t kFileHeaderSize = 14;
inline constexpr std::size_t kSignature = 0;
inline constexpr std::size_t kFileSize = 2;
inline constexpr std::size_t kPixelOffset = 10;
inline constexpr std::size_t kInfoHeaderSize = 14;

inline constexpr std::size_t kCoreWidth = 18;
inline constexpr std::size_t kCoreHeight = 20;
inline constexpr std::size_t kCorePlanes = 22;
inline constexpr std::size_t kCoreBitCount = 24;

inline constexpr std::size_t kWidth = 18;
inline constexpr std::size_t kHeight = 22;
inline constexpr std::size_t kPlanes = 26;
inline constexpr std::size_t kBitCount = 28;
inline constexpr std::size_t kCompression = 30;
inline constexpr std::size_t kImageSize = 34;
inline constexpr std::size_t kXPelsPerMeter = 38;
inline constexpr std::size_t kYPelsPerMeter = 42;
inline constexpr std::size_t kColoursUsed = 46;
inline constexpr std::size_t kColoursImportant = 50;
inline constexpr std::size_t kRedMask = 54;
inline constexpr std::size_t kGreenMask = 58;
inline constexpr std::size_t kBlueMask = 62;
inline constexpr std::size_t kAlphaMask = 66;

inline constexpr std::uint32_t kCoreHeaderSize = 12;
inline constexpr std::uint32_t kInfoHeaderSize40 = 40;
inline constexpr std::uint32_t kInfoHeaderSize52 = 52;
inline constexpr std::uint32_t kInfoHeaderSize56 = 56;
inline constexpr std::uint32_t kOs2InfoHeaderSize = 64;
inline constexpr std::uint32_t kV4HeaderSize = 108;
inline constexpr std::uint32_t kV5HeaderSize = 124;
// The three colour masks that follow a 40-byte header with "bit fields" compression.
inline constexpr std::size_t kSeparateMasksSize = 12;

static_assert(kSignature + 2 == kFileSize);
static_assert(kFileSize + 8 == kPixelOffset && kPixelOffset + 4 == kFileHeaderSize);
static_assert(kInfoHeaderSize == kFileHeaderSize);
static_assert(kCoreBitCount + 2 == kFileHeaderSize + kCoreHeaderSize);
static_assert(kCorePlanes + 2 == kCoreBitCount && kCoreHeight + 2 == kCorePlanes);
static_assert(kPlanes + 2 == kBitCount && kBitCount + 2 == kCompression);
static_assert(kImageSize + 4 == kXPelsPerMeter && kXPelsPerMeter + 4 == kYPelsPerMeter);
static_assert(kYPelsPerMeter + 4 == kColoursUsed);
static_assert(kColoursUsed + 4 == kColoursImportant);
static_assert(kColoursImportant + 4 == kFileHeaderSize + kInfoHeaderSize40);
static_assert(kRedMask == kFileHeaderSize + kInfoHeaderSize40);
static_assert(kBlueMask + 4 == kFileHeaderSize + kInfoHeaderSize52);
static_assert(kAlphaMask + 4 == kFileHeaderSize + kInfoHeaderSize56);
static_assert(kSeparateMasksSize == kInfoHeaderSize52 - kInfoHeaderSize40);

// A palette entry: blue, green, red and an unused byte; three bytes, without the last, after an
// OS/2 core header.
inline constexpr std::size_t kPaletteEntrySize = 4;
inline constexpr std::size_t kCorePaletteEntrySize = 3;

// Compression codes of the Windows headers.
inline constexpr std::uint32_t kUncompressed = 0;
inline constexpr std::uint32_t kRle8 = 1;
inline constexpr std::uint32_t kRle4 = 2;
inline constexpr std::uint32_t kBitFields = 3;

// Field readers. The caller has checked that `at` + the field size lies inside `bytes`.
inline std::uint32_t LoadUint32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return records::LoadLittleEndian<std::uint32_t>(bytes.subspan(at).first<4>());
}

inline std::int32_t LoadInt32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return records::LoadLittleEndian<std::int32_t>(bytes.subspan(at).first<4>());
}

inline std::uint16_t LoadUint16(std::span<const std::uint8_t> bytes, std::size_t at) {
  return records::LoadLittleEndian<std::uint16_t>(bytes.subspan(at).first<2>());
}

// Field writers. The caller has made `bytes` long enough.
inline void StoreUint32(std::span<std::uint8_t> bytes, std::size_t at, std::uint32_t value) {
  records::StoreLittleEndian<std::uint32_t>(bytes.subspan(at).first<4>(), value);
}

inline void StoreInt32(std::span<std::uint8_t> bytes, std::size_t at, std::int32_t value) {
  records::StoreLittleEndian<std::int32_t>(bytes.subspan(at).first<4>(), value);
}

inline void StoreUint16(std::span<std::uint8_t> bytes, std::size_t at, std::uint16_t value) {
  records::StoreLittleEndian<std::uint16_t>(bytes.subspan(at).first<2>(), value);
}

}  // namespace quorvane::picture::layout
