// Saves whose system calls fail or whose process dies at a chosen call, run as a separate
// program under strace, and the temporary files such saves leave for the next save.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "platform/files/atomic_file.h"
#include "platform/io_result.h"
#include "support/program_runner.h"
#include "support/record_builder.h"
#include "support/required_tool.h"
#include "support/temp_drive.h"

namespace quorvane::platform {
namespace {

namespace fs = std::filesystem;
using testing::ReadFileBytes;
using testing::ShellQuoted;
using testing::TempDrive;

// What save_probe writes.
const std::vector<std::uint8_t> kProbeRecord(3'564'928, 'n');
const std::vector<std::uint8_t> kEarlier(5, 'e');

struct ProbeRun {
  int status = -1;  // -1 when the probe did not exit normally
  std::string said;
};

// save_probe saving to `target` under `strace -f OPTIONS`. LeakSanitizer cannot run in a
// traced process, so it is left out there.
ProbeRun RunProbe(const std::string& strace_options, const std::string& target, const char* kind) {
  const auto run = testing::RunCommandLine("ASAN_OPTIONS=detect_leaks=0 strace -f " +
                                           strace_options + " " + QUORVANE_SAVE_PROBE + " " +
                                           ShellQuoted(target) + " " + kind + " 2>/dev/null");
  return {run.status, run.lines.empty() ? std::string() : run.lines.front()};
}

std::set<std::string> NamesIn(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

struct SaveCase {
  const char* kind;  // unnamed or named, as save_probe takes it
  bool earlier_file;
};

void PrintTo(const SaveCase& save, std::ostream* out) {
  *out << save.kind << (save.earlier_file ? " replacing" : " creating");
}

std::string CaseName(const ::testing::TestParamInfo<SaveCase>& info) {
  return std::string(info.param.kind) + (info.param.earlier_file ? "Replacing" : "Creating");
}

class SaveFault : public ::testing::TestWithParam<SaveCase> {
 protected:
  void SetUp() override {
    QUORVANE_REQUIRE_TOOL(testing::StraceRuns(), "strace, tracing allowed");
    fs::create_directory(folder_);
    if (GetParam().earlier_file) testing::WriteFileBytes(target_, kEarlier);
  }

  TempDrive drive_{TempDrive::Folders::kNone};
  const std::string folder_ = drive_.File("out");
  const std::string target_ = folder_ + "/s1.dat.vxq";
};

INSTANTIATE_TEST_SUITE_P(Temporaries, SaveFault,
                         ::testing::Values(SaveCase{"unnamed", false}, SaveCase{"unnamed", true},
                                           SaveCase{"named", false}, SaveCase{"named", true}),
                         CaseName);

// The file's own flush is the first fsync of a save, its folder's the second.
TEST_P(SaveFault, AFolderThatCannotBeFlushedFailsTheSaveAndSaysTheFileMayNotBeDurable) {
  const ProbeRun run =
      RunProbe("-o /dev/null -e inject=fsync:error=EIO:when=2", target_, GetParam().kind);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.said, "Not safely saved: \"" + target_ +
                          "\" is in place, but its folder could not be flushed to disk "
                          "(Input/output error), so the new file may not survive a power loss");
  EXPECT_EQ(ReadFileBytes(target_), kProbeRecord);
  EXPECT_EQ(NamesIn(folder_), std::set<std::string>{"s1.dat.vxq"});
}

TEST_P(SaveFault, AFileThatCannotBeFlushedKeepsTheEarlierState) {
  const ProbeRun run =
      RunProbe("-o /dev/null -e inject=fsync:error=EIO:when=1", target_, GetParam().kind);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.said, "not saved: 1117");
  if (GetParam().earlier_file) {
    EXPECT_EQ(ReadFileBytes(target_), kEarlier);
    EXPECT_EQ(NamesIn(folder_), std::set<std::string>{"s1.dat.vxq"});
  } else {
    EXPECT_TRUE(fs::is_empty(folder_));
  }
}

// The close of the new file once it has the target's name: found in a traced run, then made
// to fail in a second run that makes the same calls. Its data were flushed before, so what
// the save reports must be what is on disk: saved, with the new file in place.
TEST_P(SaveFault, AFailingCloseAfterTheFileTookTheTargetsNameDoesNotFailTheSave) {
  const std::string log = drive_.File("calls.log");
  ASSERT_EQ(
      RunProbe("-o " + ShellQuoted(log) + " -e trace=close,linkat,rename", target_, GetParam().kind)
          .status,
      0);
  std::ifstream calls(log);
  int closes = 0;
  int failing_close = 0;
  bool named = false;
  for (std::string line; failing_close == 0 && std::getline(calls, line);) {
    if (line.find(" close(") != std::string::npos) {
      ++closes;
      if (named) failing_close = closes;
    } else if (line.find("\"" + target_ + "\"") != std::string::npos) {
      named = true;
    }
  }
  ASSERT_NE(failing_close, 0) << "no close after the file took the target's name";
  fs::remove(log);
  if (GetParam().earlier_file) testing::WriteFileBytes(target_, kEarlier);
  if (!GetParam().earlier_file) fs::remove(target_);

  const ProbeRun run =
      RunProbe("-o /dev/null -e inject=close:error=EIO:when=" + std::to_string(failing_close),
               target_, GetParam().kind);
  EXPECT_EQ(run.status, 0) << run.said;
  EXPECT_EQ(run.said, "saved");
  EXPECT_EQ(ReadFileBytes(target_), kProbeRecord);
  EXPECT_EQ(NamesIn(folder_), std::set<std::string>{"s1.dat.vxq"});
}

// Killed between giving its temporary file a name and renaming it over the target, a save
// leaves that file; the next save of the same target removes it. An unnamed file saved where
// no file of the target's name is linked straight in: there is no rename to die at.
TEST_P(SaveFault, ATemporaryFileLeftByASaveKilledBeforeItsRenameGoesWithTheNextSave) {
  const ProbeRun run =
      RunProbe("-o /dev/null -e inject=rename:signal=SIGKILL", target_, GetParam().kind);
  const std::set<std::string> left = NamesIn(folder_);
  if (std::string(GetParam().kind) == "unnamed" && !GetParam().earlier_file) {
    EXPECT_EQ(run.said, "saved");
    EXPECT_EQ(left, std::set<std::string>{"s1.dat.vxq"});
    return;
  }
  EXPECT_NE(run.status, 0);
  EXPECT_EQ(left.count("s1.dat.vxq"), GetParam().earlier_file ? 1u : 0u);
  if (GetParam().earlier_file) {
    EXPECT_EQ(ReadFileBytes(target_), kEarlier);
  }
  ASSERT_EQ(left.size(), GetParam().earlier_file ? 2u : 1u);
  const std::string leftover = *left.rbegin();
  ASSERT_EQ(leftover.substr(0, std::string("s1.dat.vxq.saving-").size()), "s1.dat.vxq.saving-");
  EXPECT_EQ(ReadFileBytes(folder_ + "/" + leftover), kProbeRecord);

  IoResult io;
  const std::vector<std::uint8_t> next(7, 'x');
  ASSERT_TRUE(ReplaceFileAtomically(target_, next, io));
  EXPECT_EQ(ReadFileBytes(target_), next);
  EXPECT_EQ(NamesIn(folder_), std::set<std::string>{"s1.dat.vxq"});
}

// The check right after a named temporary file is made, that the name is still the file's
// (a stat of the open file and one of the name): found in a traced run, then made to fail in
// a second. The save takes another name, and the file it could not check goes.
TEST(SaveFaultNamed, ATemporaryFileThatCannotBeCheckedIsRemovedAndAnotherNameTaken) {
  QUORVANE_REQUIRE_TOOL(testing::StraceRuns(), "strace, tracing allowed");
  TempDrive drive(TempDrive::Folders::kNone);
  const std::string folder = drive.File("out");
  fs::create_directory(folder);
  const std::string target = folder + "/s1.dat.vxq";
  const std::string log = drive.File("calls.log");
  ASSERT_EQ(
      RunProbe("-o " + ShellQuoted(log) + " -e trace=openat,newfstatat,fstat,statx,lstat,stat",
               target, "named")
          .status,
      0);
  std::ifstream calls(log);
  std::string failing_call;
  int failing_index = 0;
  std::map<std::string, int> counts;
  bool created = false;
  for (std::string line; failing_index == 0 && std::getline(calls, line);) {
    const auto open_paren = line.find('(');
    const auto name_start = line.find_last_of(' ', open_paren) + 1;
    if (open_paren == std::string::npos) continue;
    const std::string call = line.substr(name_start, open_paren - name_start);
    if (call == "openat") {
      created = created || (line.find(".saving-") != std::string::npos &&
                            line.find("O_EXCL") != std::string::npos);
      continue;
    }
    ++counts[call];
    if (created) {
      failing_call = call;
      failing_index = counts[call];
    }
  }
  ASSERT_NE(failing_index, 0) << "no stat after the temporary file was made";
  fs::remove(log);
  fs::remove(target);

  const ProbeRun run = RunProbe(
      "-o /dev/null -e inject=" + failing_call + ":error=EIO:when=" + std::to_string(failing_index),
      target, "named");
  EXPECT_EQ(run.said, "saved");
  EXPECT_EQ(ReadFileBytes(target), kProbeRecord);
  EXPECT_EQ(NamesIn(folder), std::set<std::string>{"s1.dat.vxq"});
}

// What a save finds beside its target: only the temporary files of the same target, named
// exactly so, regular, and held by no live writer, are removed.
struct Planted {
  const char* name;
  enum Kind { kAbandoned, kHeldByWriter, kLink, kFolder, kPipe } kind;
  bool removed;
};

TEST(SaveLeftovers, OnlyAbandonedTemporaryFilesOfTheSameTargetAreRemoved) {
  const Planted planted[] = {
      {"s1.dat.vxq.saving-AbC123", Planted::kAbandoned, true},
      {"s1.dat.vxq.saving-zzzzzz", Planted::kAbandoned, true},
      {"s1.dat.vxq.saving-Live99", Planted::kHeldByWriter, false},
      {"s1.dat.vxq.saving-Link00", Planted::kLink, false},
      {"s1.dat.vxq.saving-Dir000", Planted::kFolder, false},
      {"s1.dat.vxq.saving-Pipe00", Planted::kPipe, false},
      {"s1.dat.vxq.saving-AbC12", Planted::kAbandoned, false},
      {"s1.dat.vxq.saving-AbC1234", Planted::kAbandoned, false},
      {"s1.dat.vxq.saving-AbC-12", Planted::kAbandoned, false},
      {"s1.dat.vxq.saving-AbC12.", Planted::kAbandoned, false},
      {"s2.dat.vxq.saving-AbC123", Planted::kAbandoned, false},
      {"xs1.dat.vxq.saving-AbC123", Planted::kAbandoned, false},
      {"s1.dat.vxq.saved-AbC1234", Planted::kAbandoned, false},
  };
  TempDrive drive(TempDrive::Folders::kNone);
  const std::string victim = drive.File("victim");
  const std::vector<std::uint8_t> kept{'k', 'e', 'p', 't'};
  testing::WriteFileBytes(victim, kept);
  const std::string folder = drive.File("out");
  fs::create_directory(folder);
  std::vector<int> writers;
  for (const Planted& entry : planted) {
    const std::string path = folder + "/" + entry.name;
    switch (entry.kind) {
      case Planted::kAbandoned:
        testing::WriteFileBytes(path, kEarlier);
        break;
      case Planted::kHeldByWriter: {
        testing::WriteFileBytes(path, kEarlier);
        const int writer = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
        ASSERT_EQ(::flock(writer, LOCK_EX), 0);
        writers.push_back(writer);
        break;
      }
      case Planted::kLink:
        fs::create_symlink(victim, path);
        break;
      case Planted::kFolder:
        fs::create_directory(path);
        break;
      case Planted::kPipe:
        ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
        break;
    }
  }
  ::alarm(20);  // a save that waited on the pipe would end the test program
  IoResult io;
  ASSERT_TRUE(ReplaceFileAtomically(folder + "/s1.dat.vxq", std::vector<std::uint8_t>(3, 1), io));
  ::alarm(0);
  for (const int writer : writers) ::close(writer);
  for (const Planted& entry : planted) {
    EXPECT_EQ(fs::exists(fs::symlink_status(folder + "/" + entry.name)), !entry.removed)
        << entry.name;
  }
  EXPECT_EQ(ReadFileBytes(victim), kept);
}

}  // namespace
}  // namespace quorvane::platform
