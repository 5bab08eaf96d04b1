#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "cli_runner.h"
#include "support/temp_drive.h"

namespace quorvane::cli {
namespace {

namespace fs = std::filesystem;
using testing::TempDrive;

constexpr const char* kRedraw = "\r\033[K";

// quorvane-convert on the far side of a pseudo-terminal.
class TerminalRun {
 public:
  TerminalRun(const std::vector<std::string>& arguments, unsigned short columns) {
    std::vector<std::string> words{QUORVANE_CONVERT_PROGRAM};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    winsize size{};
    size.ws_row = 24;
    size.ws_col = columns;
    pid_ = ::forkpty(&terminal_, nullptr, nullptr, &size);
    if (pid_ == 0) {
      ::execv(argv[0], argv.data());
      ::_exit(127);
    }
  }
  ~TerminalRun() {
    if (pid_ > 0 && !ended_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    if (terminal_ >= 0) ::close(terminal_);
  }

  bool Started() const { return pid_ > 0; }
  void Signal(int signal_number) const { ::kill(pid_, signal_number); }
  void Resize(unsigned short columns) const {
    winsize size{};
    size.ws_row = 24;
    size.ws_col = columns;
    ::ioctl(terminal_, TIOCSWINSZ, &size);
  }

  // Reads what the program wrote until `done` holds for it, the terminal closes, or a wait
  // of `quiet` passes without output.
  template <typename Done>
  void ReadUntil(Done done, std::chrono::milliseconds quiet = std::chrono::seconds(120)) {
    std::array<char, 4096> buffer{};
    while (!done(output)) {
      pollfd ready{terminal_, POLLIN, 0};
      if (::poll(&ready, 1, static_cast<int>(quiet.count())) <= 0) return;
      const ssize_t n = ::read(terminal_, buffer.data(), buffer.size());
      if (n <= 0) return;  // the program has gone and closed the terminal
      output.append(buffer.data(), static_cast<std::size_t>(n));
    }
  }

  int Wait() {
    ReadUntil([](const std::string&) { return false; });
    int status = 0;
    ::waitpid(pid_, &status, 0);
    ended_ = true;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::string output;

 private:
  pid_t pid_ = -1;
  int terminal_ = -1;
  bool ended_ = false;
};

// The progress lines drawn from byte `from` on: the texts after a redraw that end without a
// line feed before the next redraw.
std::vector<std::string> BarsFrom(const std::string& output, std::size_t from) {
  std::vector<std::string> bars;
  for (std::size_t at = output.find(kRedraw, from); at != std::string::npos;) {
    const std::size_t start = at + 4;
    const std::size_t next = output.find(kRedraw, start);
    const std::string text = output.substr(start, next == std::string::npos ? next : next - start);
    if (!text.empty() && text.find('\n') == std::string::npos) bars.push_back(text);
    at = next;
  }
  return bars;
}

TEST(ConvertCommand, OnATerminalTheBarFitsTheWidthFollowsResizesAndIsClearedWhenStopped) {
  TempDrive drive;
  constexpr int kFiles = 8;
  fs::create_directories(drive.File("in/a-rather-long-folder-name-to-overflow-the-bar"));
  for (int i = 0; i < kFiles; ++i) {
    GoodRecord().WriteTo(drive.File("in/a-rather-long-folder-name-to-overflow-the-bar/") +
                         std::to_string(i) + ".dat");
  }
  TerminalRun run({"--quiet", drive.File("in")}, 60);
  ASSERT_TRUE(run.Started());
  run.ReadUntil([](const std::string& out) { return BarsFrom(out, 0).size() >= 2; });
  ASSERT_GE(BarsFrom(run.output, 0).size(), 2u) << run.output;

  // Narrower while the program is held, so that every later bar is drawn after the change.
  run.Signal(SIGSTOP);
  run.ReadUntil([](const std::string&) { return false; }, std::chrono::milliseconds(300));
  const std::size_t resized_at = run.output.size();
  run.Resize(30);
  run.Signal(SIGCONT);
  run.ReadUntil([&](const std::string& out) { return !BarsFrom(out, resized_at).empty(); });
  run.Signal(SIGSTOP);
  run.Signal(SIGINT);
  run.Signal(SIGCONT);
  EXPECT_EQ(run.Wait(), 130);

  for (const std::string& bar : BarsFrom(run.output, 0)) EXPECT_LE(bar.size(), 59u) << bar;
  const auto narrow = BarsFrom(run.output, resized_at);
  ASSERT_FALSE(narrow.empty()) << run.output;
  for (const std::string& bar : narrow) EXPECT_LE(bar.size(), 29u) << bar;
  // The bar is taken off the line before the closing lines.
  const std::size_t last_redraw = run.output.rfind(kRedraw);
  ASSERT_NE(last_redraw, std::string::npos);
  const std::string after = run.output.substr(last_redraw + 4);
  EXPECT_EQ(after.rfind("quorvane-convert: interrupted; ", 0), 0u) << after;
  EXPECT_NE(after.find(" files not converted\r\nquorvane-convert: to go on, run the command "
                       "again with --skip-existing, which leaves out the files converted "
                       "already\r\nconverted "),
            std::string::npos)
      << after;
  EXPECT_TRUE(after.ends_with(", failed 0, skipped 0\r\n")) << after;
}

// A lab user watching a batch at 80 and at 50 columns: the bar keeps the end of the folder
// and the file's name at 80 and the file's name at 50, shows no remaining time before there is
// an estimate, and the closing lines name what was not converted and why.
TEST(ConvertCommand, OnATerminalTheLinesTellWhereTheRunIsAndWhatItLeftOut) {
  for (const unsigned short columns : {std::uint16_t{80}, std::uint16_t{50}}) {
    SCOPED_TRACE(columns);
    TempDrive drive;
    const std::string folder = drive.File("in/2019-spring/raman-series");
    fs::create_directories(folder);
    constexpr int kFiles = 4;
    for (int i = 1; i <= kFiles; ++i) {
      GoodRecord().WriteTo(folder + "/sample-0" + std::to_string(i) + ".dat");
    }
    GoodRecord().Lines({}).WriteTo(folder + "/sample-05.dat");
    testing::WriteFileBytes(folder + "/notes.txt", {'n', 'o', 't', 'e', 's'});
    TerminalRun run({"--quiet", drive.File("in")}, columns);
    ASSERT_TRUE(run.Started());
    EXPECT_EQ(run.Wait(), 0);

    const std::vector<std::string> bars = BarsFrom(run.output, 0);
    ASSERT_EQ(bars.size(), static_cast<std::size_t>(kFiles + 1)) << run.output;
    for (std::size_t done = 0; done < bars.size(); ++done) {
      const std::string& bar = bars[done];
      EXPECT_LT(bar.size(), columns) << bar;
      EXPECT_NE(bar.find(std::to_string(done) + "/5"), std::string::npos) << bar;
      const std::string file = "sample-0" + std::to_string(done + 1) + ".dat";
      EXPECT_NE(bar.find(columns == 80 ? "raman-series/" + file : file), std::string::npos) << bar;
      EXPECT_EQ(bar.find("remaining 0:00"), std::string::npos) << bar;
    }
    EXPECT_EQ(bars.front().find("remaining"), std::string::npos) << bars.front();

    const std::size_t last_redraw = run.output.rfind(kRedraw);
    ASSERT_NE(last_redraw, std::string::npos);
    EXPECT_EQ(run.output.substr(last_redraw + 4),
              folder + "/sample-05.dat: the record has no spectrum points (LineCount 0)\r\n" +
                  "converted 5, failed 0, skipped 0. 1 file is not a measurement record\r\n" +
                  "  " + folder + "/notes.txt\r\n");
  }
}

// A name is the user's data, not commands for the terminal: it must neither retitle the window
// nor break a message into two lines.
TEST(ConvertCommand, OnATerminalNamesShowWithTheirUnsafeBytesEscaped) {
  TempDrive drive;
  const std::string name = drive.File("e\033]0;title\a\nsecond line \xFF.dat");
  GoodRecord().WriteTo(name, 0, 10);
  TerminalRun run({name}, 200);
  ASSERT_TRUE(run.Started());
  EXPECT_EQ(run.Wait(), 1);
  const std::string shown = drive.File("e\\e]0;title\\a\\nsecond line \\xff.dat");
  EXPECT_NE(run.output.find("\r\033[K" + shown + ": Too old file\r\n"), std::string::npos)
      << run.output;
  EXPECT_EQ(run.output.find("\033]"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find('\a'), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("\nsecond line"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace quorvane::cli
