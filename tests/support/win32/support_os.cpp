#include "support/support_os.h"

#include <windows.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "support/program_runner.h"

namespace quorvane::testing {

std::string MakeTemporaryFolder(const std::string& prefix) {
  const std::filesystem::path base = std::filesystem::temp_directory_path();
  // The process identifier and a counter make the name; CreateDirectory refuses one that is
  // taken, so a clash with another process only costs a retry.
  static unsigned counter = 0;
  for (int attempt = 0; attempt < 1000; ++attempt) {
    const std::string name = prefix + std::to_string(::GetCurrentProcessId()) + "-" +
                             std::to_string(::GetTickCount64()) + "-" + std::to_string(++counter);
    const std::filesystem::path folder = base / name;
    if (::CreateDirectoryW(folder.wstring().c_str(), nullptr)) return folder.string();
    if (::GetLastError() != ERROR_ALREADY_EXISTS) break;
  }
  throw std::runtime_error("no temporary folder could be made");
}

void SetEnvironmentValue(const std::string& name, const std::string& value) {
  ::_putenv_s(name.c_str(), value.c_str());
}

// _putenv_s with an empty value removes the variable, from the C library's copy and from the
// process's environment block alike.
void UnsetEnvironmentValue(const std::string& name) {
  ::_putenv_s(name.c_str(), "");
}

// cmd /c takes away the first and the last quote of its command line when it holds more than
// one quoted part; a pair around the whole line leaves the command's own quotes as they are.
std::FILE* OpenCommandPipe(const std::string& command) {
  return ::_popen(("\"" + command + "\"").c_str(), "rb");
}

int CloseCommandPipe(std::FILE* pipe) {
  return ::_pclose(pipe);
}

// cmd.exe's quoting: the paths the tests quote hold no quote of their own.
std::string ShellQuoted(const std::string& path) {
  return "\"" + path + "\"";
}

}  // namespace quorvane::testing
