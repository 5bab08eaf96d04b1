#include "ui/win32/main_window.h"

namespace quorvane::ui::win32 {

bool MainWindow::Create() {
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof(window_class);
  window_class.lpfnWndProc = Procedure;
  window_class.hInstance = GetModuleHandleW(nullptr);
  window_class.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));
  window_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  window_class.lpszClassName = L"TSDIAppForm";
  RegisterClassExW(&window_class);
  hwnd_ = CreateWindowExW(0, L"TSDIAppForm", L"SDI Application", WS_OVERLAPPEDWINDOW, -4, -4, 1032,
                          746, nullptr, nullptr, window_class.hInstance, nullptr);
  return hwnd_ != nullptr;
}

LRESULT CALLBACK MainWindow::Procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(hwnd, message, wparam, lparam);
}

}  // namespace quorvane::ui::win32
