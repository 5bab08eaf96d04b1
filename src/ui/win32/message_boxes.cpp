#include "ui/win32/message_boxes.h"

#include <utility>

#include "ui/common/window_texts.h"
#include "ui/win32/wide_texts.h"
#include "ui/win32/window_hooks.h"

namespace quorvane::ui::win32 {
namespace {

BoxPresenter& Presenter() {
  static BoxPresenter presenter;
  return presenter;
}

}  // namespace

UINT BoxStyle(BoxKind kind) {
  // Task-modal: the owner and every other window of the program wait for the box.
  constexpr UINT kCommon = MB_TASKMODAL | MB_SETFOREGROUND;
  switch (kind) {
    case BoxKind::kMessage:
      return kCommon | MB_OK;
    case BoxKind::kError:
      return kCommon | MB_OK | MB_ICONERROR;
    case BoxKind::kCreateOrCancel:
      return kCommon | MB_OKCANCEL | MB_ICONQUESTION | MB_DEFBUTTON1;
  }
  return kCommon | MB_OK;
}

int PresentBox(HWND owner, const BoxRequest& request) {
  if (Presenter()) return Presenter()(owner, request);
  PrepareNextBox(request.kind == BoxKind::kCreateOrCancel ? Wide(common::kCreateButtonCaption)
                                                          : std::wstring());
  const int pressed =
      MessageBoxW(owner, request.text.c_str(), request.caption.c_str(), BoxStyle(request.kind));
  // Esc closes a box of OK alone: Windows reports it as OK, Wine as Cancel.
  return request.kind == BoxKind::kCreateOrCancel ? pressed : IDOK;
}

void SetBoxPresenter(BoxPresenter presenter) {
  Presenter() = std::move(presenter);
}

}  // namespace quorvane::ui::win32
