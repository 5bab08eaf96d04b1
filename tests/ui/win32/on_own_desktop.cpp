// Runs a program on a Wine desktop of its own, which takes this process's display (see
// own_desktop.h), with this process's standard streams; its exit status is this one's.
//
//   ui_win32_on_own_desktop.exe PROGRAM [ARGUMENT]...
#include <windows.h>

#include <cstdio>
#include <string>

#include "own_desktop.h"

namespace {

// An argument quoted as CommandLineToArgvW reads it back.
std::wstring Quoted(const std::wstring& argument) {
  std::wstring quoted = L"\"";
  std::size_t backslashes = 0;
  for (const wchar_t character : argument) {
    if (character == L'\\') {
      ++backslashes;
      continue;
    }
    quoted.append(character == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
    backslashes = 0;
    quoted += character;
  }
  quoted.append(backslashes * 2, L'\\');
  return quoted + L"\"";
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 2) {
    std::fputs("usage: ui_win32_on_own_desktop.exe PROGRAM [ARGUMENT]...\n", stderr);
    return 2;
  }
  std::wstring desktop = quorvane::testing::TakeOwnDesktop();
  if (desktop.empty()) {
    std::fputs("ui_win32_on_own_desktop.exe: no desktop could be made\n", stderr);
    return 1;
  }
  // A program named by its path on the build machine is on Wine's drive Z:, the host's root.
  std::wstring program = argv[1];
  if (!program.empty() && program[0] == L'/') {
    for (wchar_t& character : program) {
      if (character == L'/') character = L'\\';
    }
    program = L"Z:" + program;
  }
  std::wstring command_line = Quoted(program);
  for (int index = 2; index < argc; ++index) command_line += L" " + Quoted(argv[index]);
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  startup.lpDesktop = desktop.data();
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
  startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  PROCESS_INFORMATION started{};
  if (!CreateProcessW(program.c_str(), command_line.data(), nullptr, nullptr, TRUE, 0, nullptr,
                      nullptr, &startup, &started)) {
    std::fprintf(stderr, "ui_win32_on_own_desktop.exe: the program could not be started (%lu)\n",
                 static_cast<unsigned long>(GetLastError()));
    return 1;
  }
  CloseHandle(started.hThread);
  WaitForSingleObject(started.hProcess, INFINITE);
  DWORD status = 1;
  GetExitCodeProcess(started.hProcess, &status);
  CloseHandle(started.hProcess);
  return static_cast<int>(status);
}
