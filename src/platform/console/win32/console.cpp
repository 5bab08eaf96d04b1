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

}  // namespace quorvane::platform
