/*
 * Reads a command's output through a pipe, splits it into lines and then takes the exit status,
 * which only closing the pipe yields.
 */
#include "support/program_runner.h"

#include <array>
#include <cstdio>

#include "support/support_os.h"

namespace quorvane::testing {

ProgramRun RunCommandLine(const std::string& command) {
  ProgramRun result;
  std::FILE* pipe = OpenCommandPipe(command);
  if (pipe == nullptr) return result;
  // Kept across reads, so a line split between two buffers is joined.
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
  result.status = CloseCommandPipe(pipe);
  return result;
}

}  // namespace quorvane::testing
