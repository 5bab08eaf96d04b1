#include "ui/win32/image_list.h"

#include "ui/common/image_pictures.h"
#include "ui/win32/dpi_scale.h"

namespace quorvane::ui::win32 {

HBITMAP CreatePictureBitmap(std::span<const std::uint32_t> pixels, int side, int scaled_side,
                            Alpha alpha_kind) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = scaled_side;
  info.bmiHeader.biHeight = -scaled_side;  // rows from the top, as the pictures are
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  const HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap == nullptr) return nullptr;
  auto* out = static_cast<std::uint32_t*>(bits);
  for (int y = 0; y < scaled_side; ++y) {
    for (int x = 0; x < scaled_side; ++x) {
      const std::uint32_t argb = pixels[static_cast<std::size_t>((y * side / scaled_side) * side +
                                                                 (x * side / scaled_side))];
      const std::uint32_t alpha = argb >> 24;
      const auto premultiplied = [alpha, alpha_kind](std::uint32_t channel) {
        return alpha_kind == Alpha::kStraight ? channel : (channel * alpha + 127) / 255;
      };
      out[y * scaled_side + x] = alpha << 24 | premultiplied((argb >> 16) & 0xFF) << 16 |
                                 premultiplied((argb >> 8) & 0xFF) << 8 |
                                 premultiplied(argb & 0xFF);
    }
  }
  return bitmap;
}

HBITMAP CreateImageBitmap(int index, UINT dpi) {
  return CreatePictureBitmap(common::ImageListPicture(index), common::kImageSide,
                             DpiScale(common::kImageSide, dpi), Alpha::kPremultiplied);
}

HIMAGELIST CreateImageList1(UINT dpi) {
  const int side = DpiScale(common::kImageSide, dpi);
  const HIMAGELIST list = ImageList_Create(side, side, ILC_COLOR32, common::kImageListSize, 0);
  if (list == nullptr) return nullptr;
  for (int index = 0; index < common::kImageListSize; ++index) {
    const HBITMAP picture = CreatePictureBitmap(common::ImageListPicture(index), common::kImageSide,
                                                side, Alpha::kStraight);
    ImageList_Add(list, picture, nullptr);
    DeleteObject(picture);
  }
  return list;
}

}  // namespace quorvane::ui::win32
