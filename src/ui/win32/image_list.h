#pragma once

#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include <cstdint>
#include <span>

namespace quorvane::ui::win32 {

// ImageList1 for a monitor of `dpi`: the fifteen pictures that every build of the window
// shows, 16 x 16 at 96 DPI and enlarged pixel by pixel beyond it. The caller destroys it.
HIMAGELIST CreateImageList1(UINT dpi);

// One picture of ImageList1 as a 32-bit bitmap with premultiplied alpha, the form a menu item
// shows. The caller deletes it.
HBITMAP CreateImageBitmap(int index, UINT dpi);

// ARGB pixels (straight alpha, rows from the top) of a square picture of `side`, enlarged to
// `scaled_side`, as a top-down 32-bit section. An image list takes straight alpha and blends
// with it itself; a menu item draws its picture as premultiplied alpha.
enum class Alpha { kStraight, kPremultiplied };
HBITMAP CreatePictureBitmap(std::span<const std::uint32_t> pixels, int side, int scaled_side,
                            Alpha alpha);

}  // namespace quorvane::ui::win32
