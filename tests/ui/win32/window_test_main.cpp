// The Windows window's tests run in one process with the window's own set-up: the common
// controls, the thread's window hooks and the environment snapshot.
#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include <gtest/gtest.h>

#include "environment/environ.h"
#include "ui/win32/window_hooks.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  quorvane::environment::EnvironStartup();
  const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX),
                                      ICC_BAR_CLASSES | ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
  InitCommonControlsEx(&controls);
  quorvane::ui::win32::InstallWindowHooks();
  const int result = RUN_ALL_TESTS();
  quorvane::ui::win32::RemoveWindowHooks();
  quorvane::environment::EnvironShutdown();
  return result;
}
