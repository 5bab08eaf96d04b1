// While another conversion holds the ZOKA folder, the window says so in its status bar, goes
// on handling its messages, and can be closed, which gives the wait up without a box.
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "conversion/zoka_lock.h"
#include "platform/win32/wide_text.h"
#include "window_fixture.h"

namespace quorvane::testing {
namespace {

// Another conversion: a thread that holds the ZOKA folder's lock until it is told to let go.
class OtherConversion {
 public:
  explicit OtherConversion(const std::string& zoka)
      : thread_([this, zoka] {
          conversion::ZokaLock lock(
              zoka, [](std::string_view) {}, [] { return true; });
          std::unique_lock<std::mutex> guard(mutex_);
          held_ = true;
          changed_.notify_all();
          changed_.wait(guard, [this] { return released_; });
        }) {
    std::unique_lock<std::mutex> guard(mutex_);
    changed_.wait(guard, [this] { return held_; });
  }
  ~OtherConversion() {
    {
      std::lock_guard<std::mutex> guard(mutex_);
      released_ = true;
    }
    changed_.notify_all();
    thread_.join();
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool held_ = false;
  bool released_ = false;
  std::thread thread_;
};

// What the window showed while it waited, looked at from a timer that its own message
// handling runs.
struct WhileWaiting {
  ui::win32::MainWindow* window = nullptr;
  std::wstring status;
  std::string label;
};
WhileWaiting* watched = nullptr;

void CALLBACK LookAndClose(HWND, UINT, UINT_PTR timer, DWORD) {
  const std::wstring status = watched->window->StatusText();
  if (status.empty()) return;
  KillTimer(nullptr, timer);
  watched->status = status;
  watched->label = WindowText(watched->window->Control("Label1"));
  PostMessageW(watched->window->Handle(), WM_CLOSE, 0, 0);
}

class WaitingTest : public WindowTest {};

TEST_F(WaitingTest, TheStatusBarTellsOfTheWaitAndClosingGivesItUp) {
  const std::string source = drive_.File("m.dat");
  GoodMeasurement().WriteTo(source);
  OtherConversion other(drive_.Zoka());

  WhileWaiting seen{&Window(), {}, {}};
  watched = &seen;
  SetTimer(nullptr, 0, 20, LookAndClose);
  OpenThroughMenu(source);
  watched = nullptr;

  EXPECT_EQ(platform::Utf8FromWide(seen.status).rfind("Waiting for another conversion", 0), 0u)
      << platform::Utf8FromWide(seen.status);
  EXPECT_TRUE(boxes_.empty()) << "a box after the wait was given up";
  EXPECT_EQ(seen.label, "Label1") << "converted while another conversion held the folder";
  EXPECT_EQ(Window().Handle(), nullptr) << "the window stayed after it was closed";
}

}  // namespace
}  // namespace quorvane::testing
