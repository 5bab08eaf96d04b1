#include <QApplication>

#include "environment/environ.h"
#include "ui/about.h"
#include "ui/application_title.h"
#include "ui/sdimain.h"

int main(int argc, char* argv[]) {
  // The snapshot is of the environment the program was started with, before any window.
  quorvane::environment::EnvironStartup();
  QApplication application(argc, argv);
  QApplication::setApplicationName(
      quorvane::ui::ApplicationTitle(QApplication::applicationFilePath()));

  quorvane::ui::TSDIAppForm SDIAppForm;
  quorvane::ui::TAboutBox AboutBox;
  SDIAppForm.SetAboutBox(&AboutBox);
  SDIAppForm.show();
  const int exit_code = QApplication::exec();

  quorvane::environment::EnvironShutdown();
  return exit_code;
}
