#include "inspect/plot_file.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QString>
#include <memory>

#include "inspect/painter_canvas.h"
#include "inspect/plot_drawing.h"
#include "inspect/svg_canvas.h"

namespace quorvane::inspect {
namespace {

bool EndsWithIgnoringCase(const std::string& text, std::string_view suffix) {
  if (text.size() < suffix.size()) return false;
  for (std::size_t i = 0; i < suffix.size(); ++i) {
    const char c = text[text.size() - suffix.size() + i];
    const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    if (lower != suffix[i]) return false;
  }
  return true;
}

// Text on a bitmap needs fonts, which Qt loads only with a GUI application. The inspection
// never shows a window, so the offscreen platform is forced.
std::unique_ptr<QGuiApplication> EnsureGuiApplication() {
  if (QGuiApplication::instance() != nullptr) return nullptr;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "quorvane-inspect";
  static char* argv[] = {name, nullptr};
  return std::make_unique<QGuiApplication>(argc, argv);
}

QByteArray PngBytes(const PlotModel& model) {
  const std::unique_ptr<QGuiApplication> application = EnsureGuiApplication();
  QImage image(kPlotWidth, kPlotHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    PainterCanvas canvas(painter);
    DrawPlot(model, canvas);
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

QByteArray SvgBytes(const PlotModel& model) {
  SvgCanvas canvas(kPlotWidth, kPlotHeight);
  DrawPlot(model, canvas);
  const std::string document = canvas.Document();
  return QByteArray(document.data(), static_cast<qsizetype>(document.size()));
}

}  // namespace

bool PlotFormatOf(const std::string& path, PlotFormat& format) {
  if (EndsWithIgnoringCase(path, ".svg")) {
    format = PlotFormat::kSvg;
    return true;
  }
  if (EndsWithIgnoringCase(path, ".png")) {
    format = PlotFormat::kPng;
    return true;
  }
  return false;
}

std::string WritePlot(const std::string& path, const PlotModel& model) {
  PlotFormat format = PlotFormat::kSvg;
  if (!PlotFormatOf(path, format)) return "The picture's name must end in .svg or .png";
  const QByteArray bytes = format == PlotFormat::kPng ? PngBytes(model) : SvgBytes(model);
  if (bytes.isEmpty()) return "The picture could not be drawn";

  QSaveFile file(QString::fromLocal8Bit(path));
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    return "Cannot write the picture: " + file.errorString().toStdString();
  }
  return {};
}

}  // namespace quorvane::inspect
