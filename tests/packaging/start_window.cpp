// Starts a window program and waits until its top-level window with the given title is up,
// the program's own sign that it started, then asks it to close and waits for it to end.
//
//   start_window.exe SECONDS TITLE PROGRAM
//
// The program runs on a desktop of this run's own, which takes the display of this process:
// the session's usual desktop may have been made by a program that had none. Writes the full
// path of the window's program on standard output; exits with status 0 when the window came
// within SECONDS and the program then ended with status 0, else with status 1.
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

std::string Utf8(const std::wstring& text) {
  const int size = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
  std::string bytes(static_cast<std::size_t>(size), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size,
                        nullptr, nullptr);
  return bytes;
}

std::wstring ProgramOf(HWND window) {
  DWORD process_id = 0;
  ::GetWindowThreadProcessId(window, &process_id);
  const HANDLE process = ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process_id);
  if (process == nullptr) return L"?";
  wchar_t path[MAX_PATH * 4] = {};
  DWORD length = sizeof path / sizeof path[0];
  const bool known = ::QueryFullProcessImageNameW(process, 0, path, &length) != 0;
  ::CloseHandle(process);
  return known ? std::wstring(path, length) : L"?";
}

int Fail(const char* what, DWORD detail) {
  std::fprintf(stderr, "start_window.exe: %s (%lu)\n", what, static_cast<unsigned long>(detail));
  return 1;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 4) {
    std::fputs("usage: start_window.exe SECONDS TITLE PROGRAM\n", stderr);
    return 2;
  }
  const ULONGLONG deadline = ::GetTickCount64() + 1000ull * std::wcstoul(argv[1], nullptr, 10);
  const wchar_t* title = argv[2];
  std::wstring desktop_name = L"QuorvaneStart" + std::to_wstring(::GetCurrentProcessId());
  const HDESK desktop =
      ::CreateDesktopW(desktop_name.c_str(), nullptr, nullptr, 0, GENERIC_ALL, nullptr);
  if (desktop == nullptr) return Fail("no desktop could be made", ::GetLastError());
  if (!::SetThreadDesktop(desktop)) return Fail("the desktop could not be taken", ::GetLastError());

  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.lpDesktop = desktop_name.data();
  PROCESS_INFORMATION started{};
  std::wstring command_line = L"\"" + std::wstring(argv[3]) + L"\"";
  if (!::CreateProcessW(argv[3], command_line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &started)) {
    return Fail("the program could not be started", ::GetLastError());
  }
  ::CloseHandle(started.hThread);

  HWND window = nullptr;
  while ((window = ::FindWindowW(nullptr, title)) == nullptr) {
    DWORD ended = 0;
    if (::GetExitCodeProcess(started.hProcess, &ended) && ended != STILL_ACTIVE) {
      return Fail("the program ended before its window came up, with status", ended);
    }
    if (::GetTickCount64() >= deadline) {
      ::TerminateProcess(started.hProcess, 1);
      return Fail("no window with the title came up in time; seconds", 0);
    }
    ::Sleep(50);
  }
  std::printf("%s\n", Utf8(ProgramOf(window)).c_str());
  std::fflush(stdout);
  ::PostMessageW(window, WM_CLOSE, 0, 0);
  const ULONGLONG now = ::GetTickCount64();
  const DWORD left = now < deadline ? static_cast<DWORD>(deadline - now) : 0;
  if (::WaitForSingleObject(started.hProcess, left) != WAIT_OBJECT_0) {
    ::TerminateProcess(started.hProcess, 1);
    return Fail("the program did not end after WM_CLOSE", 0);
  }
  DWORD status = 1;
  ::GetExitCodeProcess(started.hProcess, &status);
  if (status != 0) return Fail("the program ended with status", status);
  return 0;
}
