/*
 * Runs quorvane-convert as a child process and checks what is left on the disk and on standard
 * error when something outside cuts in: SIGINT or SIGTERM halfway through a folder, or a closed
 * pipe in the place of standard output. The signal test polls the source folder until a first
 * record is there, freezes the child, counts the records, sends the signal and lets the child run
 * to its end. Its records are then compared with records of the same source made by single runs
 * before and after the batch.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "child_program.h"
#include "cli/save_pipeline.h"
#include "cli_runner.h"
#include "support/temp_drive.h"

namespace quorvane::cli {
namespace {

namespace fs = std::filesystem;
using testing::TempDrive;

// Looks at the folder itself and not below it. The extension is the last suffix alone, so
// 100.dat.vxq counts, while a temporary name such as 100.dat.vxq.saving-Xy3kQ9 does not.
std::size_t CountConverted(const std::string& folder) {
  std::size_t count = 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() == ".vxq") ++count;
  }
  return count;
}

// The converted file of a GoodRecord() source, made by a run of its own.
std::vector<std::uint8_t> LoneRunResult(const TempDrive& drive, const std::string& name) {
  GoodRecord().WriteTo(drive.File(name));
  EXPECT_EQ(RunProgram(Quoted(drive.File(name)) + " 2>/dev/null").status, 0);
  return testing::ReadFileBytes(drive.File(name + ".vxq"));
}

struct StopCase {
  int signal_number;
  // 128 plus the signal's number, as shells report it: SIGINT is 2 and gives 130, SIGTERM is 15
  // and gives 143.
  int exit_status;
  std::vector<std::string> options;
  const char* how_to_go_on;  // the line after the program's name
};

// The child is held with SIGSTOP while the signal is sent, so the signal surely arrives with
// files left to do, however fast the machine is.
TEST(ConvertCommand, ASignalStopsTheBatchAfterTheFilesAtHandWithNoPartialFile) {
  const StopCase stops[] = {
      {SIGINT,
       130,
       {},
       "to go on, run the command again with --skip-existing, which leaves out "
       "the files converted already"},
      {SIGTERM,
       143,
       {"--skip-existing"},
       "to go on, run the same command again; --skip-existing "
       "leaves out the files converted already"},
  };
  for (const StopCase& stop : stops) {
    SCOPED_TRACE(stop.signal_number);
    TempDrive drive;
    // The lone sources lie in the drive's root, outside the folder in, so their records do not
    // enter the counts of the batch.
    const auto before = LoneRunResult(drive, "lone-before.dat");
    constexpr std::size_t kFiles = 16;
    fs::create_directories(drive.File("in"));
    for (std::size_t i = 0; i < kFiles; ++i) {
      GoodRecord().WriteTo(drive.File("in/" + std::to_string(100 + i) + ".dat"));
    }
    ChildSetup setup;
    setup.standard_error = drive.File("errors.txt");
    std::vector<std::string> arguments = stop.options;
    arguments.push_back(drive.File("in"));
    ChildProgram child(arguments, setup);
    // The limit ends the polling alone. If no record has appeared by then, the loop is left with a
    // count of 0 and ASSERT_GT below fails the test.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (CountConverted(drive.File("in")) == 0 && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Held before the count, as a running child could finish more files between the count and the
    // signal, and the upper bound below would not hold.
    child.Hold();
    const std::size_t converted_when_stopped = CountConverted(drive.File("in"));
    ASSERT_GT(converted_when_stopped, 0u);
    // After the signal the waiting saves and the one file at hand may still end. Their sum with
    // the count must stay below the 16 files, or the batch could finish whole and leave nothing to
    // interrupt.
    ASSERT_LT(converted_when_stopped + SavePipeline::kMostWaitingSaves + 1, kFiles);
    child.Signal(stop.signal_number);
    // Sent after the stop signal, which stays pending while the child is held, so the child meets
    // it as soon as it runs again.
    child.Signal(SIGCONT);
    EXPECT_EQ(child.Wait(), stop.exit_status);
    const auto after = LoneRunResult(drive, "lone-after.dat");

    // The saves handed over before the stop end, and so does the file at hand.
    const std::size_t converted = CountConverted(drive.File("in"));
    EXPECT_LE(converted, converted_when_stopped + SavePipeline::kMostWaitingSaves + 1);
    for (const auto& entry : fs::directory_iterator(drive.File("in"))) {
      const std::string name = entry.path().filename().string();
      EXPECT_EQ(name.find(".saving-"), std::string::npos) << name;
      if (entry.path().extension() != ".vxq") continue;
      // Whole and as a lone run makes it (the date may have turned meanwhile).
      const auto bytes = testing::ReadFileBytes(entry.path().string());
      EXPECT_TRUE(bytes == before || bytes == after) << name;
    }
    const std::string errors = TextOfFile(drive.File("errors.txt"));
    const std::string summary =
        "converted " + std::to_string(converted) + ", failed 0, skipped 0\n";
    // One search text holds all three lines, so they must follow each other directly; the lines on
    // single files before them do not matter. With 5 records made, it asks for 11 files not
    // converted.
    EXPECT_NE(errors.find("quorvane-convert: interrupted; " + std::to_string(kFiles - converted) +
                          " files not converted\nquorvane-convert: " + stop.how_to_go_on + "\n" +
                          summary),
              std::string::npos)
        << errors;
  }
}

TEST(ConvertCommand, AClosedOutputPipeEndsTheOutputQuietlyWhileTheSavesGoOn) {
  TempDrive drive;
  fs::create_directories(drive.File("in"));
  for (const char* name : {"a.dat", "b.dat", "c.dat"})
    GoodRecord().WriteTo(drive.File("in/") + name);
  ChildSetup setup;
  // With --json the program has a line to write for each source, so it does run into the closed
  // pipe.
  setup.output_pipe_closed = true;
  setup.standard_error = drive.File("errors.txt");
  ChildProgram child({"--json", drive.File("in")}, setup);
  EXPECT_EQ(child.Wait(), 0);
  // Compared whole, so a message about the pipe would fail the test, and so would a source out of
  // name order.
  EXPECT_EQ(TextOfFile(drive.File("errors.txt")),
            drive.File("in/a.dat") + ": Saved in the same directory\n" + drive.File("in/b.dat") +
                ": Saved in the same directory\n" + drive.File("in/c.dat") +
                ": Saved in the same directory\nconverted 3, failed 0, skipped 0\n");
  for (const char* name : {"a.dat", "b.dat", "c.dat"}) {
    EXPECT_TRUE(fs::exists(drive.File("in/") + name + ".vxq")) << name;
  }
}

}  // namespace
}  // namespace quorvane::cli
