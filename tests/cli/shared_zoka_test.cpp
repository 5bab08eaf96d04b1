// quorvane-convert runs that share one ZOKA folder: each conversion has the folder to itself.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "child_program.h"
#include "cli_runner.h"
#include "records/converted_record.h"
#include "support/required_tool.h"
#include "support/temp_drive.h"

namespace quorvane::cli {
namespace {

namespace fs = std::filesystem;
using records::ConvertedLayout;
using testing::TempDrive;

// The first run of a pair gets files f0 to f3 and the second f4 to f7; the numbers never overlap,
// so each file has one counterpart in the folder converted alone.
constexpr int kFilesPerRun = 4;

// Spectra long enough that their scratch files take a while, different in every file, so
// that a record made from another file's scratch files shows.
void WriteSources(const std::string& folder, int first_file) {
  // An existing folder is no error here, which lets two calls fill the same folder with different
  // file numbers.
  fs::create_directories(folder);
  for (int file = first_file; file < first_file + kFilesPerRun; ++file) {
    testing::MeasurementRecordBuilder builder = GoodRecord();
    constexpr int kLines = 3000;
    for (int k = 1; k <= kLines; ++k) {
      builder.Record().SetLine(
          static_cast<std::size_t>(k),
          std::to_string(k * 3 + file) + " " + std::to_string((k * 37 + file * 101) % 997 + 1));
    }
    builder.LineCount(kLines).F2(file + 1).Picture(testing::SmallBitmap(3 + file, 2));
    builder.WriteTo(folder + "/f" + std::to_string(file) + ".dat");
  }
}

// A converted file with its dates, which depend on the moment, set to zero.
std::vector<std::uint8_t> WithoutDates(const std::string& path) {
  std::vector<std::uint8_t> bytes = testing::ReadFileBytes(path);
  // A file of any other size is returned as it is: the fill could run past its end, and the
  // caller's size check then reports it.
  if (bytes.size() == ConvertedLayout::kSize) {
    std::fill_n(bytes.begin() + ConvertedLayout::kDate1, 3 * 8, 0);
  }
  return bytes;
}

std::string Converting(const std::string& folder) {
  // Only standard error is discarded. Anything the program printed to standard output would join
  // the lines that the test compares.
  return std::string(QUORVANE_CONVERT_PROGRAM) + " " + Quoted(folder) + " 2>/dev/null";
}

// One run over all eight files gives the reference. Two runs are then started in the background of
// one shell, and their files must equal the reference apart from the dates.
TEST(SharedZokaFolder, RunsStartedTogetherMakeTheRecordsOfLoneRuns) {
  TempDrive drive;
  WriteSources(drive.File("alone"), 0);
  WriteSources(drive.File("alone"), kFilesPerRun);
  ASSERT_EQ(RunProgram(Quoted(drive.File("alone")) + " 2>/dev/null").status, 0);
  for (int pair = 0; pair < 2; ++pair) {
    const std::string first = drive.File("pair" + std::to_string(pair) + "a");
    const std::string second = drive.File("pair" + std::to_string(pair) + "b");
    WriteSources(first, 0);
    WriteSources(second, kFilesPerRun);
    // $! keeps each background run's process number, and wait returns that run's exit status, so
    // the closing word is printed only if both runs succeeded.
    const auto run = testing::RunCommandLine(Converting(first) + " & a=$!; " + Converting(second) +
                                             " & b=$!; wait $a && wait $b && echo both-converted");
    ASSERT_EQ(run.lines, std::vector<std::string>{"both-converted"});
    for (int file = 0; file < 2 * kFilesPerRun; ++file) {
      const std::string name = "/f" + std::to_string(file) + ".dat.vxq";
      const std::string paired = (file < kFilesPerRun ? first : second) + name;
      SCOPED_TRACE(paired);
      const auto alone = WithoutDates(drive.File("alone") + name);
      // Rules out a match between two files that are equally short, and makes sure the dates were
      // zeroed in the reference.
      ASSERT_EQ(alone.size(), ConvertedLayout::kSize);
      EXPECT_TRUE(WithoutDates(paired) == alone);
    }
  }
}

// The waiting run's tries for the lock are watched through strace: once it has been refused
// several times after saying that it waits, it has said so only once and touched nothing.
TEST(SharedZokaFolder, ARunWaitsForTheFolderAndSaysSoOnce) {
  QUORVANE_REQUIRE_TOOL(testing::StraceRuns(), "strace, tracing allowed");
  TempDrive drive;
  GoodRecord().WriteTo(drive.File("s1.dat"));
  // A flock lock belongs to the open file description and lasts until its last descriptor is
  // closed. O_CLOEXEC keeps the started programs from inheriting a copy, which would hold the lock
  // after the test closes its own.
  const int folder = ::open(drive.Zoka().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_EQ(::flock(folder, LOCK_EX), 0);
  const std::string errors = drive.File("errors.txt");
  const std::string trace = drive.File("trace.txt");
  // LeakSanitizer cannot run in a traced process.
  FILE* run = ::popen(
      ("ASAN_OPTIONS=detect_leaks=0 strace -f -e trace=flock -o " + Quoted(trace) + " " +
       QUORVANE_CONVERT_PROGRAM + " " + Quoted(drive.File("s1.dat")) + " 2>" + Quoted(errors))
          .c_str(),
      "r");
  ASSERT_NE(run, nullptr);
  // The shell and strace create these files some time after popen returns, so a missing file
  // counts as empty text.
  const auto text_of = [](const std::string& path) {
    return fs::exists(path) ? TextOfFile(path) : std::string();
  };
  // Only flock calls are traced, and a refused non-blocking one shows as EAGAIN, so the number of
  // matches is the number of refused tries.
  const auto refusals = [&] {
    const std::string traced = text_of(trace);
    std::size_t count = 0;
    for (std::size_t at = traced.find("EAGAIN"); at != std::string::npos;
         at = traced.find("EAGAIN", at + 1)) {
      ++count;
    }
    return count;
  };
  const std::string waiting =
      drive.File("s1.dat") + ": Waiting for another conversion using " + drive.Zoka() + " ...\n";
  // The first refusal comes before the message, the later ones after it.
  constexpr std::size_t kRefusals = 4;
  // Polls up to 400 times, 50 ms apart, about 20 seconds. Running out of tries is not reported
  // here; the checks after the loop fail instead.
  for (int i = 0;
       i < 400 && (text_of(errors).find(waiting) == std::string::npos || refusals() < kRefusals);
       ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  ASSERT_GE(refusals(), kRefusals) << text_of(trace);
  // Comparing the whole text, not searching in it, is what shows that the message came only once.
  EXPECT_EQ(text_of(errors), waiting);
  EXPECT_FALSE(fs::exists(drive.Zoka() + "/xxxx.BMP"));
  ::close(folder);
  // pclose waits for the run to end, so the lock has to be released first. The error text is
  // complete only after this.
  EXPECT_EQ(::pclose(run), 0);
  EXPECT_EQ(text_of(errors),
            waiting + drive.File("s1.dat") +
                ": Saved in the same directory\nconverted 1, failed 0, skipped 0\n");
  EXPECT_EQ(testing::ReadFileBytes(drive.File("s1.dat.vxq")).size(), ConvertedLayout::kSize);
}

TEST(SharedZokaFolder, CtrlCEndsTheWaitAndTheBatchWithoutTouchingTheFiles) {
  TempDrive drive;
  GoodRecord().WriteTo(drive.File("s1.dat"));
  GoodRecord().WriteTo(drive.File("s2.dat"));
  const int folder = ::open(drive.Zoka().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_EQ(::flock(folder, LOCK_EX), 0);
  ChildSetup setup;
  setup.standard_error = drive.File("errors.txt");
  ChildProgram run({drive.File("s1.dat"), drive.File("s2.dat")}, setup);
  const auto error_text = [&] {
    const auto bytes = fs::exists(setup.standard_error)
                           ? testing::ReadFileBytes(setup.standard_error)
                           : std::vector<std::uint8_t>();
    return std::string(bytes.begin(), bytes.end());
  };
  // The signal must not be sent before the run reports its wait, or it would test an interruption
  // during startup instead.
  for (int i = 0; i < 400 && error_text().find("Waiting") == std::string::npos; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  // The expected status 130 follows the shell convention of 128 plus the signal number, 2 for
  // SIGINT.
  run.Signal(SIGINT);
  // The folder is still held: the program must not wait for it to end.
  EXPECT_EQ(run.Wait(), 130);
  ::close(folder);
  // Both files count as not converted, the one that was waiting and the one not begun, and neither
  // appears among the failed or skipped in the summary.
  EXPECT_EQ(error_text(), drive.File("s1.dat") + ": Waiting for another conversion using " +
                              drive.Zoka() +
                              " ...\nquorvane-convert: interrupted; 2 files not converted\n"
                              "quorvane-convert: to go on, run the command again with "
                              "--skip-existing, which leaves out the files converted already\n"
                              "converted 0, failed 0, skipped 0\n");
  EXPECT_FALSE(fs::exists(drive.File("s1.dat.vxq")));
  EXPECT_FALSE(fs::exists(drive.Zoka() + "/xxxx.BMP"));
}

}  // namespace
}  // namespace quorvane::cli
