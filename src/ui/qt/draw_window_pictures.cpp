// Paints the window's pictures (the fifteen of ImageList1 and the program's icon) and writes
// them as ui/common/image_pictures.cpp, the pixels every toolkit's window shows:
//   draw_window_pictures > src/ui/common/image_pictures.cpp && clang-format -i that file
// The pictures are painted with antialiasing, and the "?" and "i" with the machine's bold
// face, so a run on another machine may differ in a few pixels: run it only to change them.
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cstdio>
#include <functional>

namespace {

// Side of the list's pictures in pixels. The written file sizes its arrays by kImageSide, so the
// two values have to agree.
constexpr int kSide = 16;

// Leaves a black pen and a white brush behind, so a caller that goes on drawing sets its own
// colours afterwards.
void DrawPage(QPainter& p, int x, int y) {
  p.setPen(Qt::black);
  p.setBrush(Qt::white);
  p.drawRect(x, y, 9, 12);
}

void DrawCut(QPainter& p) {
  p.setPen(QPen(Qt::darkGray, 1.5));
  p.drawLine(4, 1, 10, 10);
  p.drawLine(11, 1, 5, 10);
  p.setPen(QPen(Qt::darkBlue, 1.5));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(2, 10, 4, 4);
  p.drawEllipse(9, 10, 4, 4);
}

// The second page is painted over the first, and its white fill hides the corner beneath. The
// reverse order would put the other page in front.
void DrawCopy(QPainter& p) {
  DrawPage(p, 1, 1);
  DrawPage(p, 6, 3);
}

void DrawPaste(QPainter& p) {
  p.setPen(Qt::black);
  p.setBrush(QColor(160, 110, 40));
  p.drawRect(2, 2, 10, 13);
  p.setBrush(Qt::lightGray);
  p.drawRect(5, 1, 4, 2);
  DrawPage(p, 6, 5);
}

void DrawUndo(QPainter& p) {
  p.setPen(QPen(Qt::darkBlue, 2));
  // Qt counts angles in sixteenths of a degree, anticlockwise from three o'clock, so 180 * 16
  // draws the upper half of the ellipse. It ends at the left near (3, 9), where the two strokes of
  // the arrowhead meet.
  p.drawArc(3, 4, 10, 9, 0, 180 * 16);
  p.drawLine(3, 9, 1, 6);
  p.drawLine(3, 9, 6, 7);
}

void DrawDelete(QPainter& p) {
  p.setPen(QPen(Qt::red, 2.5));
  p.drawLine(3, 3, 12, 12);
  p.drawLine(12, 3, 3, 12);
}

void DrawFind(QPainter& p) {
  p.setPen(QPen(Qt::black, 1.5));
  p.setBrush(QColor(200, 230, 255));
  p.drawEllipse(2, 2, 8, 8);
  p.setPen(QPen(Qt::black, 2.5));
  // The handle starts at the rim: the lens has its centre at (6, 6) and a radius of 4, so its
  // lower right edge is close to (9, 9).
  p.drawLine(9, 9, 14, 14);
}

void DrawNew(QPainter& p) {
  DrawPage(p, 3, 1);
  p.setPen(Qt::darkGray);
  // Draws three lines, at y = 4, 7 and 10, inside the page that runs from y = 1 to 13.
  for (int y = 4; y <= 10; y += 3) p.drawLine(5, y, 10, y);
}

void DrawOpen(QPainter& p) {
  p.setPen(Qt::black);
  p.setBrush(QColor(240, 200, 80));
  p.drawRect(1, 4, 13, 10);
  p.setBrush(QColor(250, 225, 130));
  // The lighter front is painted over the back of the folder, leaving a strip of the back visible
  // above y = 7.
  p.drawPolygon(QPolygon({QPoint(3, 7), QPoint(15, 7), QPoint(13, 14), QPoint(1, 14)}));
}

void DrawSave(QPainter& p) {
  p.setPen(Qt::black);
  p.setBrush(QColor(40, 70, 160));
  p.drawRect(1, 1, 13, 13);
  p.setBrush(Qt::white);
  p.drawRect(4, 1, 7, 5);
  p.setBrush(Qt::lightGray);
  p.drawRect(4, 9, 7, 5);
}

void DrawPrint(QPainter& p) {
  DrawPage(p, 4, 1);
  p.setPen(Qt::black);
  p.setBrush(Qt::lightGray);
  p.drawRect(1, 7, 13, 6);
}

void DrawLetter(QPainter& p, const QColor& colour, const QString& letter) {
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawEllipse(1, 1, 13, 13);
  // The disc is drawn without an outline, so a pen has to be set again here: text is drawn with
  // the pen and would not appear without one.
  p.setPen(Qt::white);
  QFont font = p.font();
  font.setPixelSize(11);
  font.setBold(true);
  p.setFont(font);
  p.drawText(QRect(1, 1, 14, 14), Qt::AlignCenter, letter);
}

// One outline serves both directions. The left-hand values mirror the right-hand ones by x = 15 -
// x: tip 14 becomes 1, base 7 becomes 8 and tail 1 becomes 14. The head spans y = 1 to 13 and the
// shaft y = 4 to 10, both centred on the tip at y = 7.
void DrawArrow(QPainter& p, bool to_the_right) {
  p.setPen(Qt::black);
  p.setBrush(QColor(60, 160, 60));
  const int tip = to_the_right ? 14 : 1;
  const int base = to_the_right ? 7 : 8;
  const int tail = to_the_right ? 1 : 14;
  p.drawPolygon(QPolygon({QPoint(tip, 7), QPoint(base, 1), QPoint(base, 4), QPoint(tail, 4),
                          QPoint(tail, 10), QPoint(base, 10), QPoint(base, 13)}));
}

void DrawWindow(QPainter& p) {
  p.setPen(Qt::black);
  p.setBrush(Qt::white);
  p.drawRect(1, 2, 13, 11);
  p.setBrush(QColor(0, 0, 128));
  // Painted over the top of the white frame, this becomes the title bar.
  p.drawRect(1, 2, 13, 3);
}

// Runs one drawing function on a fresh transparent picture, so no pen, brush or font carries over
// from one picture to the next.
QIcon Painted(const std::function<void(QPainter&)>& draw) {
  QPixmap pixmap(kSide, kSide);
  // A new pixmap's contents are undefined until filled; the parts a drawing leaves untouched must
  // come out transparent.
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  draw(painter);
  // Painting is finished before the pixmap is handed to the icon, which shares its data.
  painter.end();
  return QIcon(pixmap);
}

// The position in this list is the index written to the file and passed to ImageListPicture(), so
// moving an entry changes which picture an index shows. kImageNames has to follow the same order.
QList<QIcon> PaintImageList() {
  return {
      Painted(DrawCut),
      Painted(DrawCopy),
      Painted(DrawPaste),
      Painted(DrawUndo),
      Painted(DrawDelete),
      Painted(DrawFind),
      Painted(DrawNew),
      Painted(DrawOpen),
      Painted(DrawSave),
      Painted(DrawPrint),
      Painted([](QPainter& p) { DrawLetter(p, QColor(0, 90, 200), QStringLiteral("?")); }),
      Painted([](QPainter& p) { DrawLetter(p, QColor(0, 140, 140), QStringLiteral("i")); }),
      Painted([](QPainter& p) { DrawArrow(p, false); }),
      Painted([](QPainter& p) { DrawArrow(p, true); }),
      Painted(DrawWindow),
  };
}

QPixmap PaintProgramIcon() {
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(QColor(255, 255, 235));
  p.drawRoundedRect(1, 1, 30, 30, 4, 4);
  // The curve runs from (4, 26) up to a peak at (17, 4) and back down to (28, 26). Each cubicTo()
  // starts where the previous one ended, so moving an end point also moves the start of the next
  // piece.
  QPainterPath spectrum(QPointF(4, 26));
  spectrum.cubicTo(10, 26, 12, 22, 14, 16);
  spectrum.cubicTo(15, 8, 16, 4, 17, 4);
  spectrum.cubicTo(18, 4, 19, 10, 20, 18);
  spectrum.cubicTo(22, 24, 24, 26, 28, 26);
  p.setPen(QPen(QColor(180, 30, 30), 2));
  // Without this the path would be filled with the background brush set above, as Qt closes an
  // open path when filling it.
  p.setBrush(Qt::NoBrush);
  p.drawPath(spectrum);
  p.setPen(QPen(Qt::darkGray, 1));
  p.drawLine(4, 28, 28, 28);
  return pixmap;
}

// Used only in the comments of the written file. main() indexes it by picture number, so it needs
// at least one name for each picture in PaintImageList().
constexpr const char* kImageNames[] = {"cut",  "copy",        "paste", "undo",    "delete",
                                       "find", "new",         "open",  "save",    "print",
                                       "help", "information", "back",  "forward", "window"};

// Writes the pixels row by row from the top left, six to a line, each as 0xAARRGGBB with a
// trailing comma; opaque red is 0xffff0000.
void WritePixels(const QImage& picture, const char* indent) {
  // The conversion gives colours not multiplied by their alpha, so a half-transparent edge pixel
  // keeps its full colour value.
  const QImage straight = picture.convertToFormat(QImage::Format_ARGB32);
  int column = 0;
  for (int y = 0; y < straight.height(); ++y) {
    for (int x = 0; x < straight.width(); ++x) {
      std::printf("%s0x%08xu,", column == 0 ? indent : " ", straight.pixel(x, y));
      if (++column == 6) {
        std::printf("\n");
        column = 0;
      }
    }
  }
  // Ends a line that is not full. A 16 by 16 picture has 256 pixels, which makes 42 lines of six
  // and a last one of four; one with a multiple of six has already ended its line.
  if (column != 0) std::printf("\n");
}

}  // namespace

int main(int argc, char* argv[]) {
  // Qt needs the application object before any pixmap is made or text is drawn.
  QGuiApplication application(argc, argv);
  const QList<QIcon> images = PaintImageList();
  // The file goes to standard output in pieces, and their order is the order of the C++ source:
  // this one opens the picture array, the loop fills it, and the later ones close it and add the
  // icon and the two access functions. The texts are printf formats, so a percent sign added to
  // them must be doubled.
  std::printf(
      "// The pixels of the window's pictures, drawn once with antialiasing and kept here so "
      "that\n// every toolkit shows the same ones. Written by draw_window_pictures "
      "(src/ui/qt).\n#include \"ui/common/image_pictures.h\"\n\n#include <array>\n\n"
      "namespace quorvane::ui::common {\nnamespace {\n\nusing Picture = "
      "std::array<std::uint32_t, kImageSide * kImageSide>;\n\n// clang-format off\n"
      "constexpr std::array<Picture, kImageListSize> kImageList = {{\n");
  for (qsizetype i = 0; i < images.size(); ++i) {
    std::printf("    // %d: %s\n    {{\n", static_cast<int>(i), kImageNames[i]);
    // Asks for the size the icon was painted at, so the pixels are not scaled.
    WritePixels(images.at(i).pixmap(kSide, kSide).toImage(), "        ");
    std::printf("    }},\n");
  }
  std::printf(
      "}};\n\nconstexpr std::array<std::uint32_t, kProgramIconSide * kProgramIconSide> "
      "kProgramIcon = {{\n");
  WritePixels(PaintProgramIcon().toImage(), "    ");
  std::printf(
      "}};\n// clang-format on\n\n}  // namespace\n\n"
      "std::span<const std::uint32_t, kImageSide * kImageSide> ImageListPicture(int index) {\n"
      "  return kImageList.at(static_cast<std::size_t>(index));\n}\n\n"
      "std::span<const std::uint32_t, kProgramIconSide * kProgramIconSide> "
      "ProgramIconPixels() {\n  return kProgramIcon;\n}\n\n"
      "}  // namespace quorvane::ui::common\n");
  return 0;
}
