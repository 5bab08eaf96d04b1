#include "support/program_runner.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>

namespace quorvane::testing {

ProgramRun RunCommandLine(const std::string& command) {
  ProgramRun result;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return result;
  std::string current;
  std::array<char, 4096> buffer{};
  while (const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) {
    for (std::size_t i = 0; i < n; ++i) {
      if (buffer[i] == '\n') {
        result.lines.push_back(current);
        current.clear();
      } else {
        current += buffer[i];
      }
    }
  }
  const int status = ::pclose(pipe);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

std::string ShellQuoted(const std::string& path) {
  std::string quoted = "'";
  for (const char c : path) {
    if (c == '\'') {
      quoted += "'\\''";
    } else {
      quoted += c;
    }
  }
  return quoted + "'";
}

}  // namespace quorvane::testing
