// The Windows side of the system services that do not depend on the user's locale: the local
// date, the names the records fall back on, the command line and the console.
#include <gtest/gtest.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/console/console.h"
#include "platform/console/output_descriptor.h"
#include "platform/locale/local_date.h"
#include "platform/process/system_names.h"

namespace quorvane::platform {
namespace {

std::string Variable(const char* name) {
  char value[1024] = {};
  const DWORD length = GetEnvironmentVariableA(name, value, sizeof value);
  return length > 0 && length < sizeof value ? std::string(value, length) : std::string();
}

// The C library's idea of today, as a day number.
double CLibraryToday() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_s(&local, &now);
  return DayNumberOfDate(local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1),
                         static_cast<unsigned>(local.tm_mday));
}

TEST(Win32LocalDate, IsTheDayTheCLibrarySees) {
  // Read between two readings of the C library, so that a midnight in between is no fault.
  const double before = CLibraryToday();
  const double today = TodayAsDayNumber();
  const double instant = DayNumberOfInstant(std::time(nullptr));
  const double after = CLibraryToday();
  EXPECT_TRUE(today == before || today == after) << before << ' ' << today << ' ' << after;
  EXPECT_TRUE(instant == before || instant == after) << before << ' ' << instant << ' ' << after;
  EXPECT_GT(today, DayNumberOfDate(2024, 1, 1));
}

// The names stand in for USERNAME, COMPUTERNAME and OS, which the system sets from them.
TEST(Win32SystemNames, AreWhatTheSystemPutsInItsVariables) {
  const auto login = RealUserLoginName();
  ASSERT_TRUE(login.has_value());
  EXPECT_FALSE(login->empty());
  EXPECT_EQ(*login, Variable("USERNAME"));
  EXPECT_EQ(HostName(), Variable("COMPUTERNAME"));
  EXPECT_EQ(OperatingSystemName(), "Windows_NT");
  EXPECT_EQ(OperatingSystemName(), Variable("OS"));
}

struct ProbeRun {
  DWORD status = 0;
  std::vector<std::string> lines;
};

// Runs the argument probe with `arguments` after its name on a wide command line and
// collects the lines it prints.
ProbeRun RunArgumentProbe(const std::wstring& arguments) {
  SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  HANDLE read_end = nullptr;
  HANDLE write_end = nullptr;
  EXPECT_TRUE(CreatePipe(&read_end, &write_end, &inherited, 0));
  SetHandleInformation(read_end, HANDLE_FLAG_INHERIT, 0);

  const std::string probe = QUORVANE_ARGUMENT_PROBE;
  std::wstring command = L"\"" + std::wstring(probe.begin(), probe.end()) + L"\" " + arguments;
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = write_end;
  startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  PROCESS_INFORMATION process{};
  const BOOL started = CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                      nullptr, &startup, &process);
  CloseHandle(write_end);
  ProbeRun run;
  EXPECT_TRUE(started) << GetLastError();
  if (!started) {
    CloseHandle(read_end);
    return run;
  }
  std::string output;
  char buffer[4096];
  DWORD got = 0;
  while (ReadFile(read_end, buffer, sizeof buffer, &got, nullptr) && got > 0) {
    output.append(buffer, got);
  }
  CloseHandle(read_end);
  WaitForSingleObject(process.hProcess, INFINITE);
  GetExitCodeProcess(process.hProcess, &run.status);
  CloseHandle(process.hProcess);
  CloseHandle(process.hThread);
  std::string line;
  for (const char c : output) {
    if (c == '\n') {
      run.lines.push_back(line);
      line.clear();
    } else if (c != '\r') {
      line += c;
    }
  }
  return run;
}

std::string Hex(const std::string& bytes) {
  std::string text;
  char digits[3];
  for (const char byte : bytes) {
    std::snprintf(digits, sizeof digits, "%02X", static_cast<unsigned char>(byte));
    text += digits;
  }
  return text;
}

// The command line is read as the system splits it and written as UTF-8, the form every path
// of the program has on Windows: any name reaches the file system as it was typed. The ligature
// "fi" is in no ANSI code page; it must not come out as "?" or as the two letters, which would
// name another file or none.
TEST(Win32ProgramArguments, AreTheWideCommandLineAsUtf8) {
  const ProbeRun run =
      RunArgumentProbe(L"plain \"two words\" \"\" a\\\"b \x03A9\x00E4\xFB01 C:\\lab\\s1.dat");
  EXPECT_EQ(run.status, 0u);
  ASSERT_EQ(run.lines.size(), 6u);
  EXPECT_EQ(run.lines[0], Hex("plain"));
  EXPECT_EQ(run.lines[1], Hex("two words"));
  EXPECT_EQ(run.lines[2], "");
  EXPECT_EQ(run.lines[3], Hex("a\"b"));
  EXPECT_EQ(run.lines[4], Hex("\xCE\xA9\xC3\xA4\xEF\xAC\x81"));
  EXPECT_EQ(run.lines[5], Hex("C:\\lab\\s1.dat"));
}

TEST(Win32ProgramArguments, NoArgumentsGiveNone) {
  const ProbeRun run = RunArgumentProbe(L"");
  EXPECT_EQ(run.status, 0u);
  EXPECT_TRUE(run.lines.empty());
}

// A file is no console: the progress bar's width falls back to 80 columns, and no control
// sequence is taken for granted.
TEST(Win32Console, AFileHasTheDefaultWidthAndTakesNoControlSequences) {
  const std::unique_ptr<std::FILE, decltype(&std::fclose)> file(std::tmpfile(), &std::fclose);
  ASSERT_NE(file, nullptr);
  // The descriptor closes its own copy of the file's handle; the C library closes the other.
  HANDLE handle = nullptr;
  ASSERT_TRUE(DuplicateHandle(GetCurrentProcess(),
                              reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file.get()))),
                              GetCurrentProcess(), &handle, 0, FALSE, DUPLICATE_SAME_ACCESS));
  const OutputDescriptor output(OwnedDescriptor(reinterpret_cast<OwnedDescriptor::Native>(handle)));
  EXPECT_EQ(ConsoleWidth(output), 80u);
  EXPECT_FALSE(AcceptsControlSequences(output));
}

// A pipe whose reader has closed its end: the output ends quietly, as on a broken pipe on
// POSIX systems, and no failure is reported.
TEST(Win32Console, APipeWithoutAReaderEndsTheOutputWithoutAFailure) {
  HANDLE read_end = nullptr;
  HANDLE write_end = nullptr;
  ASSERT_TRUE(CreatePipe(&read_end, &write_end, nullptr, 0));
  CloseHandle(read_end);
  OutputDescriptor output(OwnedDescriptor(reinterpret_cast<OwnedDescriptor::Native>(write_end)));
  output.Write("{\"a\":1}\n");
  output.Write("{\"b\":2}\n");
  EXPECT_TRUE(output.ReaderGone());
  EXPECT_EQ(output.FailureCode(), 0);
  EXPECT_EQ(output.FailureText(), "");
}

}  // namespace
}  // namespace quorvane::platform
