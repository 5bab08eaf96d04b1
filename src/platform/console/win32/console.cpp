#include "platform/console/console.h"

#include <io.h>
#include <windows.h>

#include <optional>

namespace quorvane::platform {
namespace {

// The width of the console's window; a wider screen buffer would scroll sideways, so the
// window is what shows a line whole.
std::optional<std::size_t> WindowWidth(HANDLE console) {
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (!GetConsoleScreenBufferInfo(console, &info)) return std::nullopt;
  const int columns = info.srWindow.Right - info.srWindow.Left + 1;
  if (columns <= 0) return std::nullopt;
  return static_cast<std::size_t>(columns);
}

HANDLE HandleOf(const OutputDescriptor& output) {
  return reinterpret_cast<HANDLE>(_get_osfhandle(output.descriptor()));
}

// The width last reported by TakeConsoleResized (0: none yet).
std::size_t known_width = 0;

std::size_t ErrorConsoleWidth() {
  return WindowWidth(GetStdHandle(STD_ERROR_HANDLE)).value_or(0);
}

}  // namespace

std::size_t ConsoleWidth(const OutputDescriptor& output) {
  return WindowWidth(HandleOf(output)).value_or(80);
}

bool AcceptsControlSequences(const OutputDescriptor& output) {
  const HANDLE console = HandleOf(output);
  DWORD mode = 0;
  if (!GetConsoleMode(console, &mode)) return false;
  if ((mode & ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0) return true;
  return SetConsoleMode(console, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0;
}

// Windows tells a console program of no resize (only a console input reader sees one), so the
// width is compared with the last one each time it is asked.
void NoteConsoleResizes() {
  known_width = ErrorConsoleWidth();
}

bool TakeConsoleResized() {
  const std::size_t width = ErrorConsoleWidth();
  if (width == known_width) return false;
  known_width = width;
  return true;
}

bool IsOnlyProcessOnConsole() {
  DWORD processes[2] = {};
  return ::GetConsoleProcessList(processes, 2) == 1;
}

void WaitForKeyPress() {
  const HANDLE input =
      ::CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (input == INVALID_HANDLE_VALUE) return;
  // Keys pressed before the text was there do not count.
  ::FlushConsoleInputBuffer(input);
  INPUT_RECORD record{};
  DWORD read = 0;
  while (::ReadConsoleInputW(input, &record, 1, &read) && read == 1) {
    if (record.EventType == KEY_EVENT && record.Event.KeyEvent.bKeyDown) break;
  }
  ::CloseHandle(input);
}

}  // namespace quorvane::platform
