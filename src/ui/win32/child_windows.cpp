#include "ui/win32/child_windows.h"

#include <cstring>

namespace quorvane::ui::win32 {

HWND CreateControl(const ControlArgs& args) {
  const RECT& place = args.place;
  return CreateWindowExW(
      args.ex_style, args.class_name, args.text.c_str(), WS_CHILD | WS_VISIBLE | args.style,
      place.left, place.top, place.right - place.left, place.bottom - place.top, args.parent,
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(args.id)), GetModuleHandleW(nullptr), nullptr);
}

namespace {

std::uint32_t LittleEndian32(std::span<const std::uint8_t> bytes, std::size_t offset) {
  return static_cast<std::uint32_t>(bytes[offset]) |
         static_cast<std::uint32_t>(bytes[offset + 1]) << 8 |
         static_cast<std::uint32_t>(bytes[offset + 2]) << 16 |
         static_cast<std::uint32_t>(bytes[offset + 3]) << 24;
}

// The file header (14 bytes) and at least the 40-byte info header.
constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;

}  // namespace

bool PictureArea::Create(HWND parent, const RECT& place, int id) {
  return CreateWindowOf({.class_name = kClassName,
                         .style = WS_CHILD | WS_VISIBLE,
                         .place = place,
                         .parent = parent,
                         .menu_or_id = reinterpret_cast<HMENU>(static_cast<INT_PTR>(id))});
}

void PictureArea::Show(std::span<const std::uint8_t> bitmap_file) {
  file_.clear();
  bits_offset_ = 0;
  // The conversion has checked the picture and saved it back in one of the plain forms; a
  // file too short for its headers or pixels is left unshown rather than read past its end.
  if (bitmap_file.size() >= kFileHeaderSize + kInfoHeaderSize) {
    const std::size_t offset = LittleEndian32(bitmap_file, 10);
    if (offset >= kFileHeaderSize + kInfoHeaderSize && offset <= bitmap_file.size()) {
      file_.assign(bitmap_file.begin(), bitmap_file.end());
      bits_offset_ = offset;
    }
  }
  InvalidateRect(Handle(), nullptr, TRUE);
}

SIZE PictureArea::PictureSize() const {
  if (file_.empty()) return SIZE{0, 0};
  BITMAPINFOHEADER header;
  std::memcpy(&header, file_.data() + kFileHeaderSize, sizeof(header));
  return SIZE{header.biWidth, header.biHeight < 0 ? -header.biHeight : header.biHeight};
}

void PictureArea::OnPaint(HDC dc, const RECT& dirty) {
  static_cast<void>(dirty);
  if (file_.empty()) return;
  const auto* info = reinterpret_cast<const BITMAPINFO*>(file_.data() + kFileHeaderSize);
  const SIZE size = PictureSize();
  SetDIBitsToDevice(dc, 0, 0, static_cast<DWORD>(size.cx), static_cast<DWORD>(size.cy), 0, 0, 0,
                    static_cast<UINT>(size.cy), file_.data() + bits_offset_, info, DIB_RGB_COLORS);
}

bool Panel::Create(HWND parent, const RECT& place, const std::wstring& caption, int id) {
  return CreateWindowOf({.class_name = kClassName,
                         .title = caption.c_str(),
                         .style = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN,
                         .ex_style = WS_EX_CONTROLPARENT,
                         .place = place,
                         .parent = parent,
                         .menu_or_id = reinterpret_cast<HMENU>(static_cast<INT_PTR>(id))});
}

void Panel::OnPaint(HDC dc, const RECT& dirty) {
  static_cast<void>(dirty);
  RECT client;
  GetClientRect(Handle(), &client);
  DrawEdge(dc, &client, BDR_RAISEDINNER, BF_RECT);
  wchar_t caption[64];
  GetWindowTextW(Handle(), caption, 64);
  const HGDIOBJ old_font =
      SelectObject(dc, font_ != nullptr ? font_ : GetStockObject(DEFAULT_GUI_FONT));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
  DrawTextW(dc, caption, -1, &client, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  SelectObject(dc, old_font);
}

bool Panel::OnMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) {
  switch (message) {
    case WM_COMMAND:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
      result = SendMessageW(GetParent(Handle()), message, wparam, lparam);
      return true;
    case WM_SETFONT:
      font_ = reinterpret_cast<HFONT>(wparam);
      if (LOWORD(lparam) != 0) InvalidateRect(Handle(), nullptr, TRUE);
      result = 0;
      return true;
    case WM_GETFONT:
      result = reinterpret_cast<LRESULT>(font_);
      return true;
    default:
      return false;
  }
}

}  // namespace quorvane::ui::win32
