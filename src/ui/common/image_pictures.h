#pragma once

#include <cstdint>
#include <span>

namespace quorvane::ui::common {

// The pictures of ImageList1 and the program's own picture as pixels, so that every toolkit
// shows the same ones. A pixel is 0xAARRGGBB with straight (not premultiplied) alpha, rows
// from the top, each row left to right.
inline constexpr int kImageListSize = 15;
inline constexpr int kImageSide = 16;
inline constexpr int kProgramIconSide = 32;

// Picture `index` (0 to 14) of ImageList1, 16 x 16. The actions use 0 to 2 for cut, copy and
// paste and 6 to 8 for new, open and save; the others are a toolbar's usual undo, delete,
// find, print, help, information, back, forward and window.
std::span<const std::uint32_t, kImageSide * kImageSide> ImageListPicture(int index);

// The program's picture, 32 x 32: a spectrum line with one peak, for the About box and the
// window's icon.
std::span<const std::uint32_t, kProgramIconSide * kProgramIconSide> ProgramIconPixels();

}  // namespace quorvane::ui::common
