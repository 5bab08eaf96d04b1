#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "child_program.h"
#include "cli_runner.h"
#include "support/required_tool.h"
#include "support/temp_drive.h"

namespace quorvane::cli {
namespace {

namespace fs = std::filesystem;
using testing::TempDrive;

// Runs the rest of a command line under strace, which makes the writes to the file at `path`
// fail as `injection` says (strace's own "when=" counts only those writes). The leak check
// cannot run under a tracer, so it is off.
std::string FailingWrites(const std::string& path, const std::string& injection) {
  return "ASAN_OPTIONS=detect_leaks=0 strace -o /dev/null -f -P " + Quoted(path) +
         " -e trace=write -e inject=write:" + injection;
}

constexpr const char* kSummary = "converted 2, failed 0, skipped 0\n";

struct FailingOutputCase {
  const char* what;
  const char* standard_output;  // a file in the drive, or a device
  const char* injection;        // into the writes to standard output; empty for none
  std::size_t lines_kept;
  const char* closing_line;
};

// Two files converted and saved, but the JSON lines did not all reach their file: the run
// fails and says why, after the messages and the summary.
TEST(ConvertCommand, AReportThatCannotBeWrittenFailsTheRunWithOneLine) {
  QUORVANE_REQUIRE_TOOL(testing::StraceRuns(), "strace, tracing allowed");
  const std::string disk_full =
      "quorvane-convert: cannot write to standard output: There is not enough space on the disk\n";
  for (const FailingOutputCase& row : {
           FailingOutputCase{"a full device", "/dev/full", "", 0, disk_full.c_str()},
           FailingOutputCase{"a disk that fills after the first line", "out.json",
                             "error=ENOSPC:when=2+", 1, disk_full.c_str()},
           FailingOutputCase{"a write broken off", "out.json", "error=EINTR:when=1", 2, ""},
           FailingOutputCase{"a non-blocking output that is busy", "out.json",
                             "error=EAGAIN:when=1..3", 2, ""},
       }) {
    SCOPED_TRACE(row.what);
    TempDrive drive;
    GoodRecord().WriteTo(drive.File("a.dat"));
    GoodRecord().WriteTo(drive.File("b.dat"));
    const std::string output = std::string(row.standard_output).starts_with("/dev/")
                                   ? row.standard_output
                                   : drive.File(row.standard_output);
    const std::string prefix =
        std::string(row.injection).empty() ? "" : FailingWrites(output, row.injection);
    const FullRun run = RunCapturingErrors(drive,
                                           "--json " + Quoted(drive.File("a.dat")) + " " +
                                               Quoted(drive.File("b.dat")) + " >" + Quoted(output),
                                           prefix);
    EXPECT_EQ(run.status, std::string(row.closing_line).empty() ? 0 : 1);
    EXPECT_EQ(run.errors, drive.File("a.dat") + ": Saved in the same directory\n" +
                              drive.File("b.dat") + ": Saved in the same directory\n" + kSummary +
                              row.closing_line);
    if (output.starts_with("/dev/")) continue;
    std::istringstream written(TextOfFile(output));
    std::vector<std::string> lines;
    for (std::string line; std::getline(written, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), row.lines_kept) << TextOfFile(output);
    for (const std::string& line : lines) EXPECT_TRUE(JsonObjectOf(line)["saved"].toBool());
  }
}

struct FailingErrorsCase {
  const char* what;
  const char* injection;  // into the writes to standard error
  int status;
  bool first_line_lost;
  const char* closing_line;
};

TEST(ConvertCommand, AFailedWriteToStandardErrorLosesNoLaterLine) {
  QUORVANE_REQUIRE_TOOL(testing::StraceRuns(), "strace, tracing allowed");
  for (const FailingErrorsCase& row : {
           FailingErrorsCase{"a non-blocking terminal that is busy", "error=EAGAIN:when=1..2", 0,
                             false, ""},
           FailingErrorsCase{"a write broken off", "error=EINTR:when=1", 0, false, ""},
           FailingErrorsCase{"a device error on the first line", "error=EIO:when=1", 1, true,
                             "quorvane-convert: cannot write to standard error: The request "
                             "could not be performed because of an I/O device error\n"},
       }) {
    SCOPED_TRACE(row.what);
    TempDrive drive;
    GoodRecord().WriteTo(drive.File("a.dat"));
    GoodRecord().WriteTo(drive.File("b.dat"));
    const FullRun run = RunCapturingErrors(
        drive, "--json " + Quoted(drive.File("a.dat")) + " " + Quoted(drive.File("b.dat")),
        FailingWrites(drive.File(".errors"), row.injection));
    EXPECT_EQ(run.status, row.status);
    const std::string first = drive.File("a.dat") + ": Saved in the same directory\n";
    EXPECT_EQ(run.errors, (row.first_line_lost ? "" : first) + drive.File("b.dat") +
                              ": Saved in the same directory\n" + kSummary + row.closing_line);
    // Standard output is not touched by the other stream's failure.
    ASSERT_EQ(run.lines.size(), 2u);
    for (const std::string& line : run.lines) EXPECT_TRUE(JsonObjectOf(line)["saved"].toBool());
  }
}

std::string ProcText(pid_t pid, const char* name) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/" + name);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

bool HasNoPendingSignal(const std::string& status) {
  for (const char* field : {"\nSigPnd:\t", "\nShdPnd:\t"}) {
    const std::size_t at = status.find(field);
    if (at == std::string::npos) return false;
    const std::size_t start = at + std::string(field).size();
    const std::string mask = status.substr(start, status.find('\n', start) - start);
    if (mask.find_first_not_of('0') != std::string::npos) return false;
  }
  return true;
}

// Waits until the child sits in a write to its standard output (system call 1 on descriptor
// 1) with no signal left to deliver, so that any signal sent before has been handled; false
// once the child has stopped writing for good.
bool WaitUntilBlockedWritingOutput(const ChildProgram& child) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (std::chrono::steady_clock::now() < deadline) {
    const std::string status = ProcText(child.Pid(), "status");
    if (status.empty() || status.find("\nState:\tZ") != std::string::npos) return false;
    if (ProcText(child.Pid(), "syscall").starts_with("1 0x1 ") && HasNoPendingSignal(status)) {
      return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

// A terminal resized while the reader of the JSON lines lags behind: the write waiting for
// room in the pipe is broken off by the signal, and the line must still arrive whole.
TEST(ConvertCommand, ATerminalResizeWhileTheOutputPipeIsFullLosesNoLine) {
  TempDrive drive;
  constexpr std::size_t kFiles = 10;
  fs::create_directories(drive.File("in"));
  for (std::size_t i = 0; i < kFiles; ++i) {
    GoodRecord().WriteTo(drive.File("in/" + std::to_string(100 + i) + ".dat"));
  }
  ChildSetup setup;
  setup.output_pipe = true;
  setup.standard_error = drive.File("errors.txt");
  ChildProgram child({"--json", drive.File("in")}, setup);
  // The smallest pipe, so that a few lines fill it.
  ASSERT_GT(::fcntl(child.OutputPipe(), F_SETPIPE_SZ, 4096), 0);
  // The first signal may catch a write that has moved part of its line already; the next
  // ones catch a write that has moved nothing.
  int blocked = 0;
  for (; blocked < 3 && WaitUntilBlockedWritingOutput(child); ++blocked) child.Signal(SIGWINCH);
  EXPECT_EQ(blocked, 3);

  std::string output;
  std::array<char, 4096> buffer{};
  for (;;) {
    const ssize_t n = ::read(child.OutputPipe(), buffer.data(), buffer.size());
    if (n <= 0) break;
    output.append(buffer.data(), static_cast<std::size_t>(n));
  }
  EXPECT_EQ(child.Wait(), 0);
  std::istringstream lines(output);
  std::size_t saved = 0;
  for (std::string line; std::getline(lines, line);) {
    saved += JsonObjectOf(line)["saved"].toBool() ? 1 : 0;
  }
  EXPECT_EQ(saved, kFiles) << output;
  EXPECT_TRUE(output.ends_with("}\n"));
}

}  // namespace
}  // namespace quorvane::cli
