#include "inspect/plot_file.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <memory>

#include "inspect/export_error.h"
#include "inspect/export_file.h"
#include "inspect/plot_drawing.h"

namespace quorvane::inspect {
namespace {

// Qt's start-up notes (such as a missing XDG_RUNTIME_DIR) mean nothing to the user of a
// command-line tool; only critical messages get through.
QtMessageHandler qt_handler = nullptr;

void QuietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if ((type == QtCriticalMsg || type == QtFatalMsg) && qt_handler != nullptr) {
    qt_handler(type, context, message);
  }
}

// The inspection never shows a window, so the offscreen platform is forced.
std::unique_ptr<QGuiApplication> EnsureGuiApplication() {
  if (QGuiApplication::instance() != nullptr) return nullptr;
  if (qt_handler == nullptr) qt_handler = qInstallMessageHandler(QuietMessages);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "quorvane-inspect";
  static char* argv[] = {name, nullptr};
  return std::make_unique<QGuiApplication>(argc, argv);
}

QByteArray PngBytes(const PlotModel& model, const PlotLayout& layout) {
  QImage image(layout.size, QImage::Format_RGB32);
  {
    QPainter painter(&image);
    DrawPlot(model, layout, painter);
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

QByteArray SvgBytes(const PlotModel& model, const PlotLayout& layout) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  QSvgGenerator generator;
  generator.setOutputDevice(&buffer);
  generator.setSize(layout.size);
  generator.setViewBox(QRect(QPoint(0, 0), layout.size));
  // One user unit is one pixel, as for the PNG.
  generator.setResolution(96);
  generator.setTitle(QString::fromStdString(model.title));
  {
    QPainter painter(&generator);
    DrawPlot(model, layout, painter);
  }
  // QSvgGenerator gives the size in millimetres, which renderers round up to one pixel more
  // than the picture has; the size in pixels makes the SVG and the PNG match.
  const qsizetype root = bytes.indexOf("<svg");
  const qsizetype view_box = bytes.indexOf("viewBox", root);
  if (root >= 0 && view_box > root) {
    bytes.replace(root, view_box - root,
                  QStringLiteral("<svg width=\"%1\" height=\"%2\"\n ")
                      .arg(layout.size.width())
                      .arg(layout.size.height())
                      .toUtf8());
  }
  return bytes;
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

std::string PlotBytes(const PlotModel& model, PlotFormat format) {
  const std::unique_ptr<QGuiApplication> application = EnsureGuiApplication();
  const PlotLayout layout = LayoutFor(model.panels.size());
  const QByteArray bytes =
      format == PlotFormat::kPng ? PngBytes(model, layout) : SvgBytes(model, layout);
  return bytes.toStdString();
}

void WritePlot(const std::string& path, const PlotModel& model) {
  PlotFormat format = PlotFormat::kSvg;
  if (!PlotFormatOf(path, format)) throw ExportError("The name must end in .svg or .png");
  const std::string bytes = PlotBytes(model, format);
  if (bytes.empty()) throw ExportError("The picture could not be drawn");
  WriteWholeFile(path, bytes);
}

}  // namespace quorvane::inspect
