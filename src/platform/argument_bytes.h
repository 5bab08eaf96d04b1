#pragma once

#include <string>
#include <vector>

namespace quorvane::platform {

// The arguments after the program's name, each as the bytes the system passed: a file name
// stays in whatever bytes the file system holds, even when they are not valid in the
// locale's encoding.
std::vector<std::string> ProgramArguments(int argc, char** argv);

// The program's arguments after its name, as 8-bit texts. On POSIX systems they are the bytes
// of `argv` as given. On Windows they are read again from the wide command line
// (GetCommandLineW, CommandLineToArgvW) and written in the ANSI code page, characters it
// cannot hold as "?" and never as a look-alike, so that a name cannot turn into another.
std::vector<std::string> ProgramArguments(int argc, char** argv);

}  // namespace quorvane::platform
