/*
 * Gives the Windows platform tests scratch folders, whole-file reads and writes, and a second run
 * of the test program. Paths come in and go out as UTF-8 and are widened just before each system
 * call. A scratch folder is created by its constructor and its tree removed by its destructor, so
 * handles into it should be closed before it goes. Failures to create, open, write or start throw
 * std::runtime_error, while removal reports nothing.
 */
#include "win32_test_support.h"

#include <windows.h>

#include <stdexcept>

#include "platform/win32/wide_path.h"

namespace quorvane::platform::win32_testing {
namespace {

// One wide unit per byte is always room enough, since UTF-8 never takes fewer bytes than UTF-16
// takes units: the three bytes of U+FB01 become one unit. The final resize drops the rest.
std::wstring Widened(const std::string& text) {
  std::wstring wide(text.size(), L'\0');
  const int length = ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                           wide.data(), static_cast<int>(wide.size()));
  wide.resize(static_cast<std::size_t>(length));
  return wide;
}

// The prefix lifts the MAX_PATH limit, so that deep trees can be removed; a path that already has
// it is left alone.
std::wstring LongForm(const std::string& path) {
  const std::wstring wide = WidePath(path);
  return wide.starts_with(L"\\\\?\\") ? wide : L"\\\\?\\" + wide;
}

void RemoveTree(const std::wstring& path) {
  WIN32_FIND_DATAW found{};
  const HANDLE search = ::FindFirstFileW((path + L"\\*").c_str(), &found);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      const std::wstring name = found.cFileName;
      // Following "." would recurse without end, and ".." would climb out of the tree.
      if (name == L"." || name == L"..") continue;
      const std::wstring child = path + L"\\" + name;
      ::SetFileAttributesW(child.c_str(), FILE_ATTRIBUTE_NORMAL);
      const bool folder = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
      const bool link = (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
      // A linked folder is removed as a link and not entered, or the files of its target would be
      // deleted.
      if (folder && !link) {
        RemoveTree(child);
      } else if (folder) {
        ::RemoveDirectoryW(child.c_str());
      } else {
        ::DeleteFileW(child.c_str());
      }
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
  }
  ::RemoveDirectoryW(path.c_str());
}

}  // namespace

ScratchFolder::ScratchFolder() {
  wchar_t temp[MAX_PATH + 1] = {};
  const DWORD length = ::GetTempPathW(MAX_PATH + 1, temp);
  if (length == 0) throw std::runtime_error("no temporary folder");
  for (unsigned attempt = 0;; ++attempt) {
    const std::wstring candidate =
        std::wstring(temp, length) + L"quorvane-files-" + std::to_wstring(::GetCurrentProcessId()) +
        L"-" + std::to_wstring(::GetTickCount()) + L"-" + std::to_wstring(attempt);
    if (::CreateDirectoryW(candidate.c_str(), nullptr)) {
      path_ = NarrowPath(candidate);
      return;
    }
    // Only a name already taken earns another try, with the next attempt number; any other error
    // throws at once.
    if (::GetLastError() != ERROR_ALREADY_EXISTS || attempt > 1000) {
      throw std::runtime_error("cannot make a scratch folder");
    }
  }
}

ScratchFolder::~ScratchFolder() {
  RemoveTree(LongForm(path_));
}

std::vector<std::uint8_t> FileBytes(const std::string& path) {
  const HANDLE file =
      ::CreateFileW(WidePath(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot read " + path);
  std::vector<std::uint8_t> bytes;
  std::uint8_t buffer[4096];
  DWORD n = 0;
  // At the end of the file the read succeeds with n = 0: 5000 bytes arrive as 4096, then 904, then
  // none.
  while (::ReadFile(file, buffer, sizeof buffer, &n, nullptr) && n > 0) {
    bytes.insert(bytes.end(), buffer, buffer + n);
  }
  ::CloseHandle(file);
  return bytes;
}

void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  const HANDLE file = ::CreateFileW(WidePath(path).c_str(), GENERIC_WRITE, 0, nullptr,
                                    CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot write " + path);
  DWORD n = 0;
  const bool written =
      ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &n, nullptr) &&
      n == bytes.size();
  ::CloseHandle(file);
  if (!written) throw std::runtime_error("cannot write " + path);
}

void* StartThisProgram(const std::string& arguments) {
  wchar_t program[MAX_PATH + 1] = {};
  ::GetModuleFileNameW(nullptr, program, MAX_PATH + 1);
  std::wstring command_line = L"\"" + std::wstring(program) + L"\" " + Widened(arguments);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  // CreateProcessW may write into the command line, hence the mutable buffer. No handles are
  // inherited, so the child must open shared objects by name.
  if (!::CreateProcessW(program, command_line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
    throw std::runtime_error("cannot start the test program again");
  }
  ::CloseHandle(process.hThread);
  // The caller owns this handle and must close it.
  return process.hProcess;
}

}  // namespace quorvane::platform::win32_testing
