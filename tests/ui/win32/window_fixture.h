#pragma once

// What the tests of the Windows window share: the window made over a fresh drive C, the
// message boxes taken instead of shown (or shown and answered), and waiting on the window's
// own messages for a condition, never for a fixed time.

#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "conversion/conversion_context.h"
#include "support/good_record.h"
#include "support/record_builder.h"
#include "support/temp_drive.h"
#include "ui/win32/main_window.h"
#include "ui/win32/message_boxes.h"

namespace quorvane::testing {

// Handles the thread's messages until `done` holds; false when it still does not after
// `limit`. Returns as soon as it holds; the limit only ends a test that would hang.
bool PumpUntil(const std::function<bool()>& done,
               std::chrono::milliseconds limit = std::chrono::seconds(20));

// The text of a window (a control, a box), as UTF-8.
std::string WindowText(HWND window);
// The class name of a window.
std::string ClassOf(HWND window);
// A window's place relative to its parent's client area.
RECT PlaceInParent(HWND window);

// The window over a TempDrive with the ZOKA folders; boxes are recorded and answered with
// `answer` (IDOK by default) instead of being shown.
class WindowTest : public ::testing::Test {
 protected:
  explicit WindowTest(TempDrive::Folders folders = TempDrive::Folders::kZokaAndTemp);
  ~WindowTest() override;

  ui::win32::MainWindow& Window() { return *window_; }
  HWND Field(const char* name) { return window_->Control(name); }
  std::string FieldText(const char* name) { return WindowText(Field(name)); }
  // Shows the window and waits until it is the active one.
  void ShowAndActivate();
  // Opens this file through File > Open, the open dialog answering with it.
  void OpenThroughMenu(const std::string& path);

  TempDrive drive_;
  std::vector<ui::win32::BoxRequest> boxes_;
  int answer_ = IDOK;
  std::vector<std::string> dialog_folders_;

 private:
  conversion::ConversionContext context_;
  std::unique_ptr<ui::win32::MainWindow> window_;
};

}  // namespace quorvane::testing
