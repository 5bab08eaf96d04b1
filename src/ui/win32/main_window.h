#pragma once

#include <windows.h>

namespace quorvane::ui::win32 {

// The program's main window.
class MainWindow {
 public:
  bool Create();
  HWND Handle() const { return hwnd_; }

 private:
  static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
  HWND hwnd_ = nullptr;
};

}  // namespace quorvane::ui::win32
