#pragma once

#include <string>
#include <vector>

namespace quorvane::testing {

struct ProgramRun {
  int status = -1;                 // exit status, -1 when the program did not exit normally
  std::vector<std::string> lines;  // standard output, line by line
};

// Runs a command line through the shell (so redirections and variables work) and collects
// its standard output.
ProgramRun RunCommandLine(const std::string& command);

// A path quoted for the shell.
std::string ShellQuoted(const std::string& path);

}  // namespace quorvane::testing
