#include "platform/process/process_environment.h"

#include <windows.h>

namespace quorvane::platform {

// The system keeps the environment in UTF-16 and gives the block in its ANSI code page, which
// is the code page the process's texts use (TextEncoding of the start-up settings).
char* GetProcessEnvironmentBlock(const TextEncoding& /*encoding*/) {
  return GetEnvironmentStringsA();
}

void FreeProcessEnvironmentBlock(char* block) {
  if (block != nullptr) FreeEnvironmentStringsA(block);
}

void RemoveProcessEnvironmentVariable(const std::string& name, const TextEncoding& /*encoding*/) {
  SetEnvironmentVariableA(name.c_str(), nullptr);
}

}  // namespace quorvane::platform
