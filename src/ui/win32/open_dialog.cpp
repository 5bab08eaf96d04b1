#include "ui/win32/open_dialog.h"

#include <commdlg.h>

#include <string>
#include <vector>

#include "platform/win32/wide_path.h"
#include "ui/common/window_layout.h"
#include "ui/win32/wide_texts.h"

namespace quorvane::ui::win32 {
namespace {

// Room for the longest path the system takes behind a "\\?\" prefix.
constexpr DWORD kLongestPath = 32768;

}  // namespace

DWORD OpenDialogFlags() {
  // No OFN_FILEMUSTEXIST or OFN_PATHMUSTEXIST: a typed name goes to the conversion as it is.
  // OFN_NOCHANGEDIR: choosing a file does not change the current folder under the program.
  return OFN_EXPLORER | OFN_ENABLESIZING | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
}

const wchar_t* OpenDialogFilter() {
  // Name and pattern, each ended by a zero character, and one more zero at the end.
  static const std::wstring filter =
      Wide(common::kOpenDialogFilterName) + L'\0' + Wide(common::kOpenDialogFilterPattern) + L'\0';
  return filter.c_str();
}

std::optional<std::string> RunOpenDialog(HWND owner, const std::string& folder) {
  std::vector<wchar_t> chosen(kLongestPath, L'\0');
  const std::wstring initial_folder = folder.empty() ? std::wstring() : platform::WidePath(folder);
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof(dialog);
  dialog.hwndOwner = owner;
  dialog.lpstrFilter = OpenDialogFilter();
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = chosen.data();
  dialog.nMaxFile = kLongestPath;
  dialog.lpstrInitialDir = initial_folder.empty() ? nullptr : initial_folder.c_str();
  dialog.Flags = OpenDialogFlags();
  if (!GetOpenFileNameW(&dialog)) return std::nullopt;
  return platform::NarrowPath(chosen.data());
}

}  // namespace quorvane::ui::win32
