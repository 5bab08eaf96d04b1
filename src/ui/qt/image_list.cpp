/*
 * Builds Qt icons and pixmaps from the shared pixel arrays, copying each through a QImage.
 */
#include "ui/qt/image_list.h"

#include <QImage>
#include <cstdint>
#include <span>

#include "ui/common/image_pictures.h"

namespace quorvane::ui {
namespace {

// `pixels` must hold at least side * side values, each 0xAARRGGBB with alpha not premultiplied.
QPixmap PictureOf(std::span<const std::uint32_t> pixels, int side) {
  QImage picture(side, side, QImage::Format_ARGB32);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      // Rows follow one another from the top: at side 16, x 3 and y 2 read pixel 2 * 16 + 3 = 35.
      picture.setPixel(x, y, pixels[static_cast<std::size_t>(y * side + x)]);
    }
  }
  return QPixmap::fromImage(picture);
}

}  // namespace

QList<QIcon> CreateImageList() {
  QList<QIcon> images;
  for (int index = 0; index < common::kImageListSize; ++index) {
    images.append(QIcon(PictureOf(common::ImageListPicture(index), common::kImageSide)));
  }
  return images;
}

QPixmap ProgramIconPicture() {
  return PictureOf(common::ProgramIconPixels(), common::kProgramIconSide);
}

}  // namespace quorvane::ui
