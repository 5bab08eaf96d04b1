// Starts the main window on the current display, reports how long it took to show, converts
// the sample measurement file and saves a picture of the window.
// Usage: ui_screenshot_tool OUTPUT.png
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <vector>

#include "environment/environ.h"
#include "sample/sample_record.h"
#include "support/temp_drive.h"
#include "support/test_context.h"
#include "ui/qt/about.h"
#include "ui/qt/application_title.h"
#include "ui/qt/sdimain.h"

namespace {

// Reports the time from the start of main to the first frame of the window.
class FirstPaintWatch : public QObject {
 public:
  explicit FirstPaintWatch(const QElapsedTimer& clock) : clock_(clock) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!reported_ && event->type() == QEvent::Paint) {
      reported_ = true;
      std::fprintf(stderr, "first paint after %lld ms\n", static_cast<long long>(clock_.elapsed()));
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  const QElapsedTimer& clock_;
  bool reported_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
  QElapsedTimer clock;
  clock.start();
  quorvane::environment::EnvironStartup();
  QApplication application(argc, argv);
  QApplication::setApplicationName(
      quorvane::ui::ApplicationTitle(QApplication::applicationFilePath()));
  if (argc != 2) {
    std::fprintf(stderr, "usage: ui_screenshot_tool OUTPUT.png\n");
    return 2;
  }

  std::fprintf(stderr, "application ready after %lld ms\n",
               static_cast<long long>(clock.elapsed()));
  quorvane::conversion::ConversionContext context = quorvane::testing::ProcessContext();
  quorvane::ui::TSDIAppForm form(context);
  quorvane::ui::TAboutBox about_box;
  form.SetAboutBox(&about_box);
  FirstPaintWatch watch(clock);
  form.findChild<QWidget*>(QStringLiteral("Image1"))->installEventFilter(&watch);
  std::fprintf(stderr, "window built after %lld ms\n", static_cast<long long>(clock.elapsed()));
  form.show();

  quorvane::testing::TempDrive drive;
  const std::string source = drive.File("sample.dat");
  if (const std::string error = quorvane::sample::WriteSampleMeasurementFile(source);
      !error.empty()) {
    std::fprintf(stderr, "cannot write the sample file: %s\n", error.c_str());
    return 1;
  }
  form.SetFileChooser([&] { return std::optional<std::string>(source); });
  form.SetBoxPresenter(
      [](QMessageBox& box) { std::fprintf(stderr, "box: %s\n", box.text().toUtf8().constData()); });

  int exit_code = 1;
  QTimer::singleShot(500, [&] {
    form.findChild<QAction*>(QStringLiteral("FileOpen1"))->trigger();
    // Without a window manager the frame is not drawn; the window is moved fully on screen.
    form.move(0, 0);
    QTimer::singleShot(700, [&] {
      const QRect area = form.frameGeometry();
      const QPixmap shot =
          form.screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
      exit_code = shot.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
      QApplication::quit();
    });
  });
  QApplication::exec();
  quorvane::environment::EnvironShutdown();
  return exit_code;
}
