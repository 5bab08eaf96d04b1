#pragma once

#include <cstdio>
#include <string>

// The few operating-system calls of the tests' support, one file per system.
namespace quorvane::testing {

// Makes a new, empty folder with a unique name beginning `prefix` in the temporary folder
// and returns its path.
std::string MakeTemporaryFolder(const std::string& prefix);

// Sets or removes a variable of this process's environment, as the programs it starts and
// its own code then see it.
void SetEnvironmentValue(const std::string& name, const std::string& value);
void UnsetEnvironmentValue(const std::string& name);

// Starts a command line through the system's shell, its standard output read through the
// pipe returned (byte for byte), or null. Closing returns the exit status, or -1 when the
// program did not exit normally.
std::FILE* OpenCommandPipe(const std::string& command);
int CloseCommandPipe(std::FILE* pipe);

}  // namespace quorvane::testing
