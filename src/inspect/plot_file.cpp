#include "inspect/plot_file.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <array>
#include <cstdio>
#include <memory>
#include <optional>

#include "inspect/inspect_errors.h"
#include "inspect/output_file.h"
#include "inspect/plot_drawing.h"
#include "inspect/plot_writer.h"

namespace quorvane::inspect {
namespace {

// Qt's start-up notes (such as a missing XDG_RUNTIME_DIR) mean nothing to the user of a
// command-line tool; only critical messages get through.
void QuietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) {
    std::fputs(qPrintable(qFormatLogMessage(type, context, message) + u'\n'), stderr);
  }
}

// The GUI application that painting needs, while a plot is drawn. The inspection never shows
// a window, so the offscreen platform is forced.
class OffscreenApplication {
 public:
  OffscreenApplication() : previous_handler_(qInstallMessageHandler(QuietMessages)) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    application_ = std::make_unique<QGuiApplication>(argc_, argv_.data());
  }
  ~OffscreenApplication() {
    application_.reset();
    qInstallMessageHandler(previous_handler_);
  }
  OffscreenApplication(const OffscreenApplication&) = delete;
  OffscreenApplication& operator=(const OffscreenApplication&) = delete;

 private:
  QtMessageHandler previous_handler_;
  // The application keeps referring to these for as long as it exists.
  int argc_ = 1;
  std::array<char, 17> name_{"quorvane-inspect"};
  std::array<char*, 2> argv_{name_.data(), nullptr};
  std::unique_ptr<QGuiApplication> application_;
};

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

std::string PlotBytes(const PlotModel& model, PlotFormat format) {
  // A program that has its own application paints with it.
  std::optional<OffscreenApplication> application;
  if (QGuiApplication::instance() == nullptr) application.emplace();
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
  SaveOutputFile(path, bytes);
}

PlotWriter BuiltPlotWriter() {
  return &WritePlot;
}

}  // namespace quorvane::inspect
