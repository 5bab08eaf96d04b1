/*
 * Builds BMP files in memory as test input, using nothing but fixed loops and formulas, so each
 * run yields the same bytes. GeneratedBitmaps walks through combinations of header, depth, size,
 * palette, masks and resolution, fills a BitmapSpec for each and passes it to MakeBitmap, which
 * lays out headers, masks, palette, gap and pixel data in that order. The pixel data comes from
 * the spec, as RunLengthStream makes it for compressed pictures, or from PatternPixels when the
 * spec has none. The functions share no state besides the specs and byte vectors they pass on.
 */
#include "picture/generated_bitmaps.h"

#include <cstddef>

#include "picture/bitmap_fixtures.h"
#include "picture/bitmap_layout.h"

namespace quorvane::testing {
namespace {

namespace layout = picture::layout;

std::vector<std::uint8_t> PatternPixels(const BitmapSpec& spec) {
  // Widened to 64 bits before the sign is turned, since negating the smallest 32-bit height would
  // overflow.
  const std::int64_t rows = spec.height < 0 ? -std::int64_t{spec.height} : spec.height;
  // Rows are rounded up to whole 32-bit words: 3 pixels of 24 bits are 72 bits, (72 + 31) / 32 = 3
  // words, so 12 bytes.
  const std::int64_t stride = (std::int64_t{spec.width} * spec.bit_count + 31) / 32 * 4;
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(stride * rows));
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    // The i / 5 term keeps the pattern from repeating every 256 bytes, so swapped or shifted rows
    // show. Byte 0 is 7 and byte 5 is 145 + 7 + 1 = 153.
    pixels[i] = static_cast<std::uint8_t>(i * 29 + 7 + i / 5);
  }
  return pixels;
}

}  // namespace

std::vector<std::uint8_t> MakeBitmap(const BitmapSpec& spec) {
  const bool core = spec.header_size == layout::kCoreHeaderSize;
  // Only a 40-byte header has its masks behind it; longer ones hold them inside, so the palette
  // then follows the header directly.
  const bool separate_masks = !core && spec.header_size == layout::kInfoHeaderSize40 &&
                              spec.compression == layout::kBitFields;
  const std::size_t entry_size = core ? 3 : 4;
  // With a 14-byte file header, a 40-byte info header and no separate masks the palette starts at
  // 54; two entries of four bytes and no gap put the pixels at 62.
  const std::size_t palette_at = layout::kFileHeaderSize + spec.header_size +
                                 (separate_masks ? layout::kSeparateMasksSize : 0);
  const std::size_t pixel_offset =
      palette_at + entry_size * spec.palette_entries + spec.gap_before_pixels;
  const std::vector<std::uint8_t> pixels = spec.pixels.empty() ? PatternPixels(spec) : spec.pixels;

  // The zero fill supplies the gap and every header field not set below.
  std::vector<std::uint8_t> file(pixel_offset, 0);
  file.insert(file.end(), pixels.begin(), pixels.end());
  file[0] = 'B';
  file[1] = 'M';
  // Must follow the insertion of the pixels, as the stated size covers the whole file.
  Put32(file, layout::kFileSize, static_cast<std::uint32_t>(file.size()));
  Put32(file, layout::kPixelOffset, static_cast<std::uint32_t>(pixel_offset));
  Put32(file, layout::kInfoHeaderSize, spec.header_size);
  if (core) {
    // The core header has 16-bit sizes, so a height of -3 would be stored as 65533. Callers keep
    // to positive heights here.
    Put16(file, layout::kCoreWidth, static_cast<std::uint16_t>(spec.width));
    Put16(file, layout::kCoreHeight, static_cast<std::uint16_t>(spec.height));
    Put16(file, layout::kCorePlanes, 1);
    Put16(file, layout::kCoreBitCount, spec.bit_count);
  } else {
    // The casts keep the bit pattern: a height of -3 is stored as 0xFFFFFFFD, which marks top-down
    // rows.
    Put32(file, layout::kWidth, static_cast<std::uint32_t>(spec.width));
    Put32(file, layout::kHeight, static_cast<std::uint32_t>(spec.height));
    Put16(file, layout::kPlanes, 1);
    Put16(file, layout::kBitCount, spec.bit_count);
    Put32(file, layout::kCompression, spec.compression);
    Put32(file, layout::kImageSize, static_cast<std::uint32_t>(pixels.size()));
    Put32(file, layout::kXPelsPerMeter, static_cast<std::uint32_t>(spec.dots_per_metre_x));
    Put32(file, layout::kYPelsPerMeter, static_cast<std::uint32_t>(spec.dots_per_metre_y));
    Put32(file, layout::kColoursUsed, spec.colours_used);
    // From 52 bytes on the masks are written whatever the compression says, and from 56 bytes on
    // alpha joins them. A plain 40-byte header gets none, so masks in its spec are dropped. One
    // offset serves both layouts, because separate masks start where a 40-byte header ends.
    const std::size_t mask_count = separate_masks                                  ? 3
                                   : spec.header_size >= layout::kInfoHeaderSize56 ? 4
                                   : spec.header_size >= layout::kInfoHeaderSize52 ? 3
                                                                                   : 0;
    for (std::size_t i = 0; i < mask_count; ++i)
      Put32(file, layout::kRedMask + 4 * i, spec.masks[i]);
  }
  // The spec's own colours come first, then computed ones: entry 1 is 0x3B2A19 + 0x10305 =
  // 0x3C2D1E. The factor is odd, so computed entries do not repeat within 24 bits.
  for (std::uint32_t i = 0; i < spec.palette_entries; ++i) {
    // Entries of distinct colours, with a nonzero fourth byte the reader ignores.
    const std::uint32_t colour =
        i < spec.colours.size() ? spec.colours[i] : (i * 0x3B2A19u + 0x10305u) & 0xFFFFFF;
    const std::size_t at = palette_at + entry_size * i;
    // Palette entries are stored blue first, then green and red, hence the low byte of 0xRRGGBB
    // leads.
    file[at] = static_cast<std::uint8_t>(colour);
    file[at + 1] = static_cast<std::uint8_t>(colour >> 8);
    file[at + 2] = static_cast<std::uint8_t>(colour >> 16);
    // Core entries have three bytes; a fourth after the last entry would land on the gap or the
    // first pixel byte.
    if (!core) file[at + 3] = 0x77;
  }
  return file;
}

// Each row is a run of width / 3 + 1 pixels followed by up to four literal ones. Counts are stored
// in one byte, so the width must stay below 765: at 765 the run would be 256, stored as 0, which
// starts an escape.
std::vector<std::uint8_t> RunLengthStream(std::uint16_t bit_count, std::int32_t width,
                                          std::int32_t height) {
  std::vector<std::uint8_t> stream;
  const auto count = [](std::int32_t n) { return static_cast<std::uint8_t>(n); };
  for (std::int32_t row = 0; row < height; ++row) {
    // At height 6 this stops before row 5, as 5 % 3 is 2, so the top row gets no pixels.
    if (row == height - 1 && row % 3 == 2) break;  // an early end of the picture
    const std::int32_t run = width / 3 + 1;
    const std::int32_t literal = std::min(width - run, 4);
    // At eight bits the second byte is one palette index, at four bits two indices that alternate.
    stream.insert(stream.end(), {count(run), static_cast<std::uint8_t>(0x21 + row * 3)});
    // After a zero byte the values 0, 1 and 2 mean end of line, end of picture and move, so
    // shorter literals cannot be written.
    if (literal >= 3) {
      // A literal run, padded to a whole 16-bit word.
      const std::size_t bytes = bit_count == 8 ? literal : (literal + 1) / 2;
      stream.insert(stream.end(), {0, count(literal)});
      for (std::size_t i = 0; i < bytes; ++i)
        stream.push_back(static_cast<std::uint8_t>(0x5A + i * 17 + row));
      // Three literal pixels take three bytes at eight bits and need this filler; at four bits
      // they take two and do not.
      if (bytes % 2 == 1) stream.push_back(0);
    }
    if (row % 4 == 1 && row + 1 < height && run + literal + 2 <= width) {
      stream.insert(stream.end(), {0, 2, 1, 1});  // move right and down: the row ends here
      continue;
    }
    stream.insert(stream.end(), {0, 0});  // end of line
  }
  // Both ways out of the loop come here, so an early end is also marked in the stream.
  stream.insert(stream.end(), {0, 1});
  return stream;
}

std::vector<NamedBitmap> GeneratedBitmaps() {
  std::vector<NamedBitmap> bitmaps;
  // The file is built at once, so the loops may go on changing the same spec for the next picture.
  const auto add = [&bitmaps](std::string name, const BitmapSpec& spec) {
    bitmaps.push_back({std::move(name), MakeBitmap(spec)});
  };
  const std::uint32_t kHeaders[] = {12, 40, 52, 56, 64, 108, 124};
  for (const std::uint32_t header : kHeaders) {
    for (const int depth : {1, 2, 4, 8, 16, 24, 32}) {
      const auto bits = static_cast<std::uint16_t>(depth);
      if (header == 12 && (bits == 2 || bits == 16 || bits == 32)) continue;
      for (const std::int32_t width : {1, 3, 5, 8, 17, 33}) {
        for (const std::int32_t height : {1, 4, -3}) {
          if (header == 12 && height < 0) continue;
          const std::string name = std::to_string(bits) + "-bit, " + std::to_string(header) +
                                   "-byte header, " + std::to_string(width) + "x" +
                                   std::to_string(height);
          BitmapSpec spec{
              .header_size = header, .width = width, .height = height, .bit_count = bits};
          // 256 entries at eight bits, and none above that, where pixels hold colours themselves.
          const std::uint32_t full = bits <= 8 ? 1u << bits : 0;
          // The palette as the bits need it, without a stated count.
          spec.palette_entries = full;
          add(name, spec);
          // The core header has no fields for a colour count, masks or resolution, so the variants
          // below do not apply.
          if (header == 12) continue;
          if (bits <= 8) {
            // At eight bits the counts are 1, 129 and 255. At one bit they are 1, 2 and 1: the 2
            // is skipped as the full palette, and the 1 is added twice under one name.
            for (const std::uint32_t used : {1u, full / 2 + 1, full - 1}) {
              if (used == 0 || used >= full) continue;
              spec.palette_entries = spec.colours_used = used;
              add(name + ", palette of " + std::to_string(used), spec);
            }
            spec.palette_entries = spec.colours_used = full;
            spec.gap_before_pixels = 6;
            add(name + ", stated palette and a gap", spec);
          } else {
            spec.palette_entries = spec.colours_used = 16;
            add(name + ", with a palette", spec);
            spec.palette_entries = spec.colours_used = 0;
            // Red and blue are the other way round from the usual order, so a reader that applied
            // these masks without being asked to would show wrong colours.
            spec.masks = {0x0000FF, 0x00FF00, 0xFF0000, 0xFF000000};
            add(name + ", masks not asked for", spec);
          }
          // Takes back the palette and gap of the variants above; above eight bits the masks stay
          // set for the resolution pictures.
          spec.palette_entries = spec.colours_used = full;
          spec.gap_before_pixels = 0;
          // Covers no resolution, a negative one, one stated for a single axis and a very large
          // one.
          for (const auto& [x, y] : {std::pair{0, 0}, {-7, 0}, {0, 3780}, {30000000, 3}}) {
            spec.dots_per_metre_x = x;
            spec.dots_per_metre_y = y;
            add(name + ", resolution " + std::to_string(x) + "/" + std::to_string(y), spec);
          }
        }
      }
    }
  }
  // Two-colour pictures with colours of near and equal greys in either order.
  const std::uint32_t kColours[] = {0x000000, 0x000001, 0x00001F, 0x000020, 0x010000, 0x00FF00,
                                    0x800000, 0xFF0000, 0x0000FF, 0x7F7F7F, 0x808080, 0xFFFFFF};
  // Every ordered pair is built, 144 in all, including pairs of the same colour.
  for (const std::uint32_t first : kColours) {
    for (const std::uint32_t second : kColours) {
      BitmapSpec spec{.width = 11,
                      .height = 2,
                      .bit_count = 1,
                      .palette_entries = 2,
                      .colours = {first, second}};
      add("1-bit, colours " + std::to_string(first) + " and " + std::to_string(second), spec);
    }
  }
  // "Bit fields" compression, with masks of five to eight bits in every order, and an alpha
  // channel where the header has room for one.
  const std::array<std::uint32_t, 4> kMasks16[] = {{0xF800, 0x07E0, 0x001F, 0},
                                                   {0x7C00, 0x03E0, 0x001F, 0x8000},
                                                   {0x001F, 0x07E0, 0xF800, 0},
                                                   {0x03E0, 0x7C00, 0x001F, 0}};
  // The fourth set leaves unused bits between its channels: blue has bits 0 to 4, green 10 to 15,
  // red 20 to 26 and alpha 27 to 30.
  const std::array<std::uint32_t, 4> kMasks32[] = {{0xFF0000, 0x00FF00, 0x0000FF, 0},
                                                   {0x0000FF, 0x00FF00, 0xFF0000, 0xFF000000},
                                                   {0xFF000000, 0x00FF0000, 0x0000FF00, 0xFF},
                                                   {0x7F << 20, 0x3F << 10, 0x1F, 0xF << 27},
                                                   {0x3FC00000, 0x003FC000, 0x00003FC0, 0}};
  for (const std::uint32_t header : {40u, 52u, 56u, 108u, 124u}) {
    for (const int depth : {16, 32}) {
      const auto bits = static_cast<std::uint16_t>(depth);
      // The arrays differ in length, so both are copied to vectors of one type; the reference
      // keeps the temporary vector alive to the end of this loop body.
      const auto& masks = bits == 16 ? std::vector(std::begin(kMasks16), std::end(kMasks16))
                                     : std::vector(std::begin(kMasks32), std::end(kMasks32));
      for (std::size_t m = 0; m < masks.size(); ++m) {
        for (const std::int32_t height : {3, -2}) {
          BitmapSpec spec{.header_size = header,
                          .width = 5,
                          .height = height,
                          .bit_count = bits,
                          .compression = picture::layout::kBitFields,
                          .masks = masks[m]};
          add(std::to_string(bits) + "-bit bit fields " + std::to_string(m) + ", " +
                  std::to_string(header) + "-byte header, height " + std::to_string(height),
              spec);
        }
      }
    }
  }
  // Run-length encoded pictures, with short and full palettes and stated resolutions or none.
  for (const std::uint32_t header : {40u, 64u, 108u, 124u}) {
    for (const int depth : {4, 8}) {
      const auto bits = static_cast<std::uint16_t>(depth);
      for (const std::int32_t width : {1, 5, 8, 13}) {
        for (const std::uint32_t used : {0u, 3u}) {
          for (const std::int32_t resolution : {0, 2835, -3}) {
            // The height stays positive, as run-length pictures are stored bottom-up. With no
            // stated count the palette is full, 16 or 256 entries; otherwise it has just the three
            // stated.
            const BitmapSpec spec{
                .header_size = header,
                .width = width,
                .height = 6,
                .bit_count = bits,
                .compression = bits == 4 ? picture::layout::kRle4 : picture::layout::kRle8,
                .palette_entries = used != 0 ? used : 1u << bits,
                .colours_used = used,
                .dots_per_metre_x = resolution,
                .dots_per_metre_y = 1,
                .pixels = RunLengthStream(bits, width, 6)};
            add(std::to_string(bits) + "-bit run-length, " + std::to_string(header) +
                    "-byte header, width " + std::to_string(width) + ", palette " +
                    std::to_string(used) + ", resolution " + std::to_string(resolution),
                spec);
          }
        }
      }
    }
  }
  return bitmaps;
}

}  // namespace quorvane::testing
