/*
 * Creates a desktop named with the process id and moves the calling thread there, which fails once
 * it owns windows.
 */
#include "own_desktop.h"

namespace quorvane::testing {

std::wstring TakeOwnDesktop() {
  const std::wstring name = L"QuorvaneWindowTest" + std::to_wstring(GetCurrentProcessId());
  const HDESK desktop = CreateDesktopW(name.c_str(), nullptr, nullptr, 0, GENERIC_ALL, nullptr);
  if (desktop == nullptr || !SetThreadDesktop(desktop)) return std::wstring();
  return name;
}

}  // namespace quorvane::testing
