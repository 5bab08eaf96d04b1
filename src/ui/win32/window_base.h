#pragma once

#include <windows.h>

namespace quorvane::ui::win32 {

// A window made by this program: the object is found from its handle (set at WM_NCCREATE from
// the creation parameter), and the messages a window of the program handles go to the
// virtual functions below. Whatever they leave goes to the class's default handling.
class WindowBase {
 public:
  WindowBase() = default;
  WindowBase(const WindowBase&) = delete;
  WindowBase& operator=(const WindowBase&) = delete;
  virtual ~WindowBase();

  HWND Handle() const { return hwnd_; }

 protected:
  struct CreateArgs {
    const wchar_t* class_name = nullptr;
    const wchar_t* title = L"";
    DWORD style = WS_CHILD | WS_VISIBLE;
    DWORD ex_style = 0;
    RECT place{};  // left, top, right, bottom in the parent's client pixels
    HWND parent = nullptr;
    HMENU menu_or_id = nullptr;
    HICON icon = nullptr;
  };
  // Registers the class on first use (button-face background, arrow cursor) and makes the
  // window. False when the system refused.
  bool CreateWindowOf(const CreateArgs& args);

  virtual void OnCreate() {}
  virtual void OnCommand(int id, int code, HWND control) {
    static_cast<void>(id), static_cast<void>(code), static_cast<void>(control);
  }
  virtual LRESULT OnNotify(const NMHDR& header) {
    static_cast<void>(header);
    return 0;
  }
  virtual void OnPaint(HDC dc, const RECT& dirty) {
    static_cast<void>(dc), static_cast<void>(dirty);
  }
  virtual void OnSize(int width, int height) {
    static_cast<void>(width), static_cast<void>(height);
  }
  virtual void OnDropFiles(HDROP drop) { static_cast<void>(drop); }
  virtual void OnDpiChanged(UINT dpi, const RECT& suggested) {
    static_cast<void>(dpi), static_cast<void>(suggested);
  }
  // Any other message; true when handled, with the result in `result`.
  virtual bool OnMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) {
    static_cast<void>(message), static_cast<void>(wparam), static_cast<void>(lparam);
    static_cast<void>(result);
    return false;
  }

 private:
  static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam);

  HWND hwnd_ = nullptr;
};

}  // namespace quorvane::ui::win32
