#include <QApplication>
#include <QTimer>
#include <iostream>
#include <string>
#include <vector>

#include "conversion/conversion_context.h"
#include "environment/environ.h"
#include "picture/bitmap_file.h"
#include "platform/process/argument_bytes.h"
#include "ui/qt/about.h"
#include "ui/qt/application_title.h"
#include "ui/qt/command_line.h"
#include "ui/qt/sdimain.h"

int main(int argc, char* argv[]) {
  // The snapshot is of the environment the program was started with, before any window.
  quorvane::environment::EnvironStartup();
  // Help and version are answered before the application object, which needs a display.
  const quorvane::ui::StartRequest request = quorvane::ui::ReadCommandLine(
      quorvane::platform::ProgramArguments(argc, argv), std::cout, std::cerr);
  if (request.exit_status) return *request.exit_status;

  QApplication application(argc, argv);
  QApplication::setApplicationName(
      quorvane::ui::ApplicationTitle(QApplication::applicationFilePath()));

  // After the application object: pictures that state no resolution take the screen's.
  quorvane::conversion::ConversionContext context =
      quorvane::conversion::ConversionContext::ForThisProcess(
          quorvane::picture::InProcessDecoding());
  quorvane::ui::TSDIAppForm SDIAppForm(context);
  quorvane::ui::TAboutBox AboutBox;
  SDIAppForm.SetAboutBox(&AboutBox);
  SDIAppForm.show();
  if (request.file) {
    // Once the event loop runs, so that the window is up behind any message the file causes.
    QTimer::singleShot(0, &SDIAppForm,
                       [&SDIAppForm, &request] { SDIAppForm.OpenStartFile(*request.file); });
  }
  const int exit_code = QApplication::exec();

  quorvane::environment::EnvironShutdown();
  return exit_code;
}
