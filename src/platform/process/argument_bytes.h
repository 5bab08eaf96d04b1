#pragma once

#include <string>
#include <vector>

namespace quorvane::platform {

// The program's arguments after its name. On POSIX systems they are the bytes of `argv` as
// given: a file name stays in whatever bytes the file system holds, even when they are not
// valid in the locale's encoding. On Windows they are read again from the wide command line
// (GetCommandLineW, CommandLineToArgvW) and written as UTF-8, the form every path has inside
// the program there, so that a name outside the ANSI code page arrives whole instead of as
// "?" or a look-alike that names another file.
std::vector<std::string> ProgramArguments(int argc, char** argv);

}  // namespace quorvane::platform
