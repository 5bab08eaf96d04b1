#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include <optional>
#include <string>
#include <vector>

#include "conversion/conversion_context.h"
#include "environment/environ.h"
#include "platform/process/argument_bytes.h"
#include "ui/win32/dpi_scale.h"
#include "ui/win32/main_window.h"
#include "ui/win32/window_hooks.h"

namespace {

// The file named on the command line: the one argument that is not an option, or the one
// after "--". Options are for the console programs; the window takes none.
std::optional<std::string> StartFile(const std::vector<std::string>& arguments) {
  bool options_ended = false;
  for (const std::string& argument : arguments) {
    if (!options_ended && argument == "--") {
      options_ended = true;
    } else if (options_ended || argument.empty() || argument[0] != '-') {
      return argument;
    }
  }
  return std::nullopt;
}

// A picture that states no resolution is saved back with the screen's, as a new image gets
// it in the window on every system.
int ScreenDotsPerMetre() {
  const double dpi = quorvane::ui::win32::WindowDpi(nullptr);
  return static_cast<int>(dpi * 100.0 / 2.54 + 0.5);
}

}  // namespace

int main(int argc, char* argv[]) {
  // The snapshot is of the environment the program was started with, before any window.
  quorvane::environment::EnvironStartup();
  const std::optional<std::string> start_file =
      StartFile(quorvane::platform::ProgramArguments(argc, argv));

  const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX),
                                      ICC_BAR_CLASSES | ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
  InitCommonControlsEx(&controls);
  quorvane::ui::win32::InstallWindowHooks();

  int exit_code = 1;
  {
    quorvane::conversion::ConversionContext context =
        quorvane::conversion::ConversionContext::ForThisProcess(
            quorvane::picture::PictureDecoding{ScreenDotsPerMetre()});
    quorvane::ui::win32::MainWindow SDIAppForm(context);
    if (SDIAppForm.Create()) {
      ShowWindow(SDIAppForm.Handle(), SW_SHOWNORMAL);
      UpdateWindow(SDIAppForm.Handle());
      if (start_file) SDIAppForm.OpenFileLater(*start_file);
      MSG message;
      while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (SDIAppForm.TranslateKeys(message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
      }
      exit_code = static_cast<int>(message.wParam);
    }
  }
  quorvane::ui::win32::RemoveWindowHooks();
  quorvane::environment::EnvironShutdown();
  return exit_code;
}
