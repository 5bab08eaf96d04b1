#pragma once

#include <string>
#include <vector>

namespace quorvane::platform {

// The arguments after the program's name, each as the bytes the system passed: a file name
// stays in whatever bytes the file system holds, even when they are not valid in the
// locale's encoding.
std::vector<std::string> ProgramArguments(int argc, char** argv);

}  // namespace quorvane::platform
