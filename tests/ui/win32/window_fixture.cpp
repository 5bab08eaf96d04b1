/*
 * Runs a real main window on the test's own thread. The constructor installs recording callbacks
 * for boxes and the file chooser before it creates the window; the destructor removes the box
 * callback, destroys the window and drains the queue. In between, tests wait by pumping messages
 * and read controls back through Win32 queries.
 */
#include "window_fixture.h"

#include "platform/win32/wide_text.h"
#include "support/test_context.h"

namespace quorvane::testing {

bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    // Wakes at the next message, or after a short while to look at `done` again.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    MSG message;
    // Empties the queue, since the wait above wakes only for input that arrived after the queue
    // was last examined.
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
  return true;
}

std::string WindowText(HWND window) {
  const int length = GetWindowTextLengthW(window);
  // One extra unit holds the terminator: "s5" has length 2, needs 3 units and is cut back to 2.
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  GetWindowTextW(window, text.data(), length + 1);
  text.resize(static_cast<std::size_t>(length));
  return platform::Utf8FromWide(text);
}

std::string ClassOf(HWND window) {
  wchar_t name[128];
  const int length = GetClassNameW(window, name, 128);
  return platform::Utf8FromWide(std::wstring_view(name, static_cast<std::size_t>(length)));
}

RECT PlaceInParent(HWND window) {
  RECT place;
  GetWindowRect(window, &place);
  // Treats the rectangle as two corner points and maps both from the screen to the parent's client
  // area.
  MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&place), 2);
  return place;
}

WindowTest::WindowTest(TempDrive::Folders folders)
    : drive_(folders),
      context_(ProcessContext()),
      window_(std::make_unique<ui::win32::MainWindow>(context_)) {
  // Reads answer_ when a box appears, so a test can change it after construction.
  ui::win32::SetBoxPresenter([this](HWND, const ui::win32::BoxRequest& request) {
    boxes_.push_back(request);
    return answer_;
  });
  window_->SetFileChooser([this](const std::string& folder) -> std::optional<std::string> {
    dialog_folders_.push_back(folder);
    return std::nullopt;
  });
  EXPECT_TRUE(window_->Create());
}

WindowTest::~WindowTest() {
  // The presenter captures this fixture and is not held by the window, so it is cleared
  // separately.
  ui::win32::SetBoxPresenter({});
  window_.reset();
  // The window's own messages (its destruction's quit message among them) are handled
  // before the next test, whose boxes would otherwise end at once.
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
}

void WindowTest::ShowAndActivate() {
  ShowWindow(window_->Handle(), SW_SHOW);
  SetForegroundWindow(window_->Handle());
  ASSERT_TRUE(PumpUntil([this] { return GetForegroundWindow() == window_->Handle(); }))
      << "the window did not become the active one";
}

void WindowTest::OpenThroughMenu(const std::string& path) {
  // Captures the path by value because the chooser stays installed after this call returns.
  window_->SetFileChooser([this, path](const std::string& folder) -> std::optional<std::string> {
    dialog_folders_.push_back(folder);
    return path;
  });
  // As the menu item does: the command identifier reaches the window.
  SendMessageW(window_->Handle(), WM_COMMAND,
               MAKEWPARAM(ui::win32::MainWindow::ActionId("FileOpen1"), 0), 0);
}

}  // namespace quorvane::testing
