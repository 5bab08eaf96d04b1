#include <windows.h>

#include "environment/environ.h"
#include "ui/win32/main_window.h"

int main() {
  quorvane::environment::EnvironStartup();
  quorvane::ui::win32::MainWindow window;
  if (!window.Create()) return 1;
  ShowWindow(window.Handle(), SW_SHOWNORMAL);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  quorvane::environment::EnvironShutdown();
  return static_cast<int>(message.wParam);
}
