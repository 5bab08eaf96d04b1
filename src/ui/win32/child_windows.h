#pragma once

#include <windows.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "ui/win32/window_base.h"

namespace quorvane::ui::win32 {

// A control of the system's own classes (Edit, Static, ...), made from a few arguments.
struct ControlArgs {
  const wchar_t* class_name = L"Static";
  std::wstring text;
  DWORD style = 0;  // added to WS_CHILD | WS_VISIBLE
  DWORD ex_style = 0;
  RECT place{};
  HWND parent = nullptr;
  int id = 0;
};
HWND CreateControl(const ControlArgs& args);

// Image1: draws a bitmap file's picture at its own size from its top-left corner; never
// stretched or centred, and nothing where the picture does not reach.
class PictureArea : public WindowBase {
 public:
  static constexpr const wchar_t* kClassName = L"TImage";
  bool Create(HWND parent, const RECT& place, int id);
  // The bytes of a bitmap file as the conversion saved it back (uncompressed, 1, 8 or 24
  // bits): shown from now on. Empty bytes clear the area.
  void Show(std::span<const std::uint8_t> bitmap_file);
  // The size of the picture shown, 0 x 0 for none.
  SIZE PictureSize() const;

 protected:
  void OnPaint(HDC dc, const RECT& dirty) override;

 private:
  std::vector<std::uint8_t> file_;
  std::size_t bits_offset_ = 0;
};

// Panel1: a raised panel with its caption centred behind the fields it holds. The fields'
// notifications go on to the window, as if they were its own controls; Tab goes through them.
class Panel : public WindowBase {
 public:
  static constexpr const wchar_t* kClassName = L"TPanel";
  bool Create(HWND parent, const RECT& place, const std::wstring& caption, int id);

 protected:
  void OnPaint(HDC dc, const RECT& dirty) override;
  bool OnMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) override;

 private:
  HFONT font_ = nullptr;  // the window's, which owns it
};

}  // namespace quorvane::ui::win32
