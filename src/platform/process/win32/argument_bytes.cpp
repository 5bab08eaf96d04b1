#include "platform/process/argument_bytes.h"

#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <memory>

#include "platform/win32/wide_path.h"

namespace quorvane::platform {
namespace {

struct LocalMemoryFree {
  void operator()(wchar_t** memory) const { LocalFree(memory); }
};

}  // namespace

std::vector<std::string> ProgramArguments(int argc, char** argv) {
  int count = 0;
  const std::unique_ptr<wchar_t*, LocalMemoryFree> wide(
      CommandLineToArgvW(GetCommandLineW(), &count));
  // Without the wide command line, the C library's reading of it is the best there is.
  if (!wide)
    return argc <= 1 ? std::vector<std::string>() : std::vector<std::string>(argv + 1, argv + argc);
  std::vector<std::string> arguments;
  for (int index = 1; index < count; ++index) {
    // UTF-8, as every path of the program is on Windows, so that any file name arrives whole.
    arguments.push_back(NarrowPath(wide.get()[index]));
  }
  return arguments;
}

}  // namespace quorvane::platform
