#include "ui/win32/window_hooks.h"

#include <optional>
#include <string>
#include <utility>

#include "platform/console/output_descriptor.h"
#include "platform/locale/startup_settings.h"
#include "ui/win32/wide_texts.h"

namespace quorvane::ui::win32 {
namespace {

struct Hooks {
  HHOOK activation = nullptr;  // WH_CBT: before a window is activated
  HHOOK activated = nullptr;   // WH_CALLWNDPROCRET: after it has handled WM_ACTIVATE
  HHOOK taken = nullptr;       // WH_GETMESSAGE: the report's own message taken from the queue
  UINT report_message = 0;
  bool box_pending = false;
  std::wstring box_ok_caption;
  ActivationObserver observer;
  bool report = false;
};

Hooks& State() {
  static Hooks hooks;
  return hooks;
}

bool IsDialogWindow(HWND window) {
  wchar_t name[16];
  return GetClassNameW(window, name, 16) > 0 && lstrcmpW(name, L"#32770") == 0;
}

}  // namespace

// A message box is centred on the monitor it opens on, whatever its owner.
void CentreOnMonitor(HWND box) {
  RECT place;
  GetWindowRect(box, &place);
  MONITORINFO monitor{};
  monitor.cbSize = sizeof(monitor);
  GetMonitorInfoW(MonitorFromWindow(box, MONITOR_DEFAULTTOPRIMARY), &monitor);
  const RECT& area = monitor.rcWork;
  const int width = place.right - place.left;
  const int height = place.bottom - place.top;
  SetWindowPos(box, nullptr, area.left + (area.right - area.left - width) / 2,
               area.top + (area.bottom - area.top - height) / 2, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

namespace {

LRESULT CALLBACK BeforeActivation(int code, WPARAM wparam, LPARAM lparam) {
  Hooks& hooks = State();
  if (code == HCBT_ACTIVATE && hooks.box_pending) {
    const auto window = reinterpret_cast<HWND>(wparam);
    if (IsDialogWindow(window)) {
      hooks.box_pending = false;
      CentreOnMonitor(window);
      if (!hooks.box_ok_caption.empty()) {
        SetDlgItemTextW(window, IDOK, hooks.box_ok_caption.c_str());
      }
    }
  }
  return CallNextHookEx(nullptr, code, wparam, lparam);
}

void Report(HWND window) {
  wchar_t title[512];
  const int length = GetWindowTextW(window, title, 512);
  const std::string line =
      "activated: " +
      Utf8(std::wstring_view(title, static_cast<std::size_t>(length < 0 ? 0 : length))) + "\n";
  static platform::OutputDescriptor error(platform::StandardStream::kError);
  error.Write(line);
}

LRESULT CALLBACK AfterMessage(int code, WPARAM wparam, LPARAM lparam) {
  if (code == HC_ACTION) {
    const auto& sent = *reinterpret_cast<const CWPRETSTRUCT*>(lparam);
    if (sent.message == WM_ACTIVATE && LOWORD(sent.wParam) != WA_INACTIVE &&
        (GetWindowLongPtrW(sent.hwnd, GWL_STYLE) & WS_CHILD) == 0) {
      Hooks& hooks = State();
      // Reported once the thread has handled what was queued before (the focus, the input
      // the window manager's activation brought), when the window's loop takes this.
      if (hooks.report) PostMessageW(sent.hwnd, hooks.report_message, 0, 0);
      if (hooks.observer) hooks.observer(sent.hwnd);
    }
  }
  return CallNextHookEx(nullptr, code, wparam, lparam);
}

LRESULT CALLBACK TakenMessage(int code, WPARAM wparam, LPARAM lparam) {
  if (code == HC_ACTION && wparam == PM_REMOVE) {
    auto& message = *reinterpret_cast<MSG*>(lparam);
    if (message.message != 0 && message.message == State().report_message) {
      Report(message.hwnd);
      message.message = WM_NULL;
    }
  }
  return CallNextHookEx(nullptr, code, wparam, lparam);
}

}  // namespace

void InstallWindowHooks() {
  Hooks& hooks = State();
  if (hooks.activation != nullptr) return;
  const std::optional<std::string> report =
      platform::ProcessVariables()("QUORVANE_REPORT_ACTIVATIONS");
  hooks.report = report && *report == "1";
  hooks.activation = SetWindowsHookExW(WH_CBT, BeforeActivation, nullptr, GetCurrentThreadId());
  hooks.activated =
      SetWindowsHookExW(WH_CALLWNDPROCRET, AfterMessage, nullptr, GetCurrentThreadId());
  if (hooks.report) {
    hooks.report_message = RegisterWindowMessageW(L"QuorvaneReportActivation");
    hooks.taken = SetWindowsHookExW(WH_GETMESSAGE, TakenMessage, nullptr, GetCurrentThreadId());
  }
}

void RemoveWindowHooks() {
  Hooks& hooks = State();
  if (hooks.activation != nullptr) UnhookWindowsHookEx(hooks.activation);
  if (hooks.activated != nullptr) UnhookWindowsHookEx(hooks.activated);
  if (hooks.taken != nullptr) UnhookWindowsHookEx(hooks.taken);
  hooks.activation = nullptr;
  hooks.activated = nullptr;
  hooks.taken = nullptr;
}

void PrepareNextBox(std::wstring ok_caption) {
  Hooks& hooks = State();
  hooks.box_pending = true;
  hooks.box_ok_caption = std::move(ok_caption);
}

void SetActivationObserver(ActivationObserver observer) {
  State().observer = std::move(observer);
}

}  // namespace quorvane::ui::win32
