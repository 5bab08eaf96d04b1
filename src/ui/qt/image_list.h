#pragma once

#include <QIcon>
#include <QList>
#include <QPixmap>

namespace quorvane::ui {

// The fifteen 16 x 16 pictures of ImageList1, indices 0 to 14, from the shared pixels
// (ui/common/image_pictures.h). The actions use 0 to 2 for cut, copy and paste and 6 to 8
// for new, open and save.
QList<QIcon> CreateImageList();

// The program's own picture: a spectrum line with one peak, for the About box and the
// window icon.
QPixmap ProgramIconPicture();

}  // namespace quorvane::ui
