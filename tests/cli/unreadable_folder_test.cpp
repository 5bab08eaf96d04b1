#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QJsonObject>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "child_program.h"
#include "cli/source_list.h"
#include "cli_runner.h"
#include "support/temp_drive.h"

namespace quorvane::cli {
namespace {

namespace fs = std::filesystem;
using testing::TempDrive;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

void WriteAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

// Folders that nobody but root may list: no permission at all, or passage without listing.
void LockFolder(const std::string& path, mode_t mode = 0) {
  fs::create_directories(path);
  WriteRecordSizedFile(path + "/hidden.dat");
  ::chmod(path.c_str(), mode);
}

TEST(ExpandSources, UnreadableFoldersAreReportedEachAndTheWalkLosesNothingElse) {
  TempDrive drive(TempDrive::Folders::kNone);
  OpenToEveryone(drive.Root());
  const std::string top = drive.File("many");
  std::set<std::string> expected;
  for (int folder = 0; folder < 20; ++folder) {
    const std::string sub = top + "/s" + std::to_string(10 + folder);
    fs::create_directories(sub);
    for (int file = 0; file < 50; ++file) {
      const std::string path = sub + "/f" + std::to_string(100 + file) + ".dat";
      WriteRecordSizedFile(path);
      expected.insert(path);
    }
  }
  const std::set<std::string> locked{top + "/a-first", top + "/s15/locked", top + "/s19/x/y",
                                     top + "/zz-last", top + "/s12/pass-only"};
  for (const std::string& folder : locked) {
    LockFolder(folder, folder.ends_with("pass-only") ? 0111 : 0);
  }
  ASSERT_EQ(expected.size(), 1000u);

  const std::string output = RunUnprivileged([&](int fd) {
    SourceListEvents events;
    events.unreadable = [fd](const std::string& path, const std::string& reason) {
      WriteAll(fd, "unreadable " + path + ": " + reason + "\n");
    };
    for (const SourceFile& source : ExpandSources({top}, events)) {
      WriteAll(fd, source.path + "\n");
    }
  });

  std::set<std::string> found;
  std::set<std::string> reported;
  std::vector<std::string> order;
  for (const std::string& line : Lines(output)) {
    if (line.rfind("unreadable ", 0) == 0) {
      const std::string report = line.substr(11);
      const std::string reason = ": Access is denied";
      ASSERT_TRUE(report.ends_with(reason)) << report;
      reported.insert(report.substr(0, report.size() - reason.size()));
    } else {
      found.insert(line);
      order.push_back(line);
    }
  }
  EXPECT_EQ(found, expected);
  EXPECT_EQ(reported, locked);
  EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
}

// A file at the bottom of folders so deep that its path is longer than the system takes: the
// walk reports it, and the folder does not count as having nothing to convert.
TEST(ExpandSources, ANameTooLongForTheSystemIsReportedAndNotCalledNothingToConvert) {
  TempDrive drive(TempDrive::Folders::kNone);
  const std::string segment(250, 'd');
  const std::string name(200, 'f');
  // Built and removed through open folders: the paths are too long to be used whole.
  std::vector<int> folders{::open(drive.Root().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  std::string path = drive.Root();
  while (path.size() < 4000) {
    ASSERT_EQ(::mkdirat(folders.back(), segment.c_str(), 0755), 0);
    folders.push_back(
        ::openat(folders.back(), segment.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    ASSERT_GE(folders.back(), 0);
    path += "/" + segment;
  }
  const int file = ::openat(folders.back(), name.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  ASSERT_GE(file, 0);
  ::close(file);

  std::vector<std::string> reported;
  std::vector<std::string> empty_folders;
  SourceListEvents events;
  events.unreadable = [&](const std::string& unreadable, const std::string& reason) {
    reported.push_back(unreadable + ": " + reason);
  };
  events.nothing_to_convert = [&](const std::string& empty) { empty_folders.push_back(empty); };
  EXPECT_TRUE(ExpandSources({drive.Root()}, events).empty());
  EXPECT_EQ(reported, std::vector<std::string>{path + "/" + name +
                                               ": The filename or extension is too long"});
  EXPECT_EQ(empty_folders, std::vector<std::string>{});

  ::unlinkat(folders.back(), name.c_str(), 0);
  for (std::size_t level = folders.size() - 1; level > 0; --level) {
    ::close(folders[level]);
    ::unlinkat(folders[level - 1], segment.c_str(), AT_REMOVEDIR);
  }
  ::close(folders.front());
}

// End to end as a lab user: the locked folder is one failure among converted files.
TEST(ConvertCommand, AnUnreadableSubfolderIsReportedCountedAndTheRestConverted) {
  TempDrive drive;
  for (const std::string& folder : {drive.Root(), drive.Zoka(), drive.Temp()}) {
    OpenToEveryone(folder);
  }
  for (const char* folder : {"in", "in/b"}) {
    fs::create_directories(drive.File(folder));
    OpenToEveryone(drive.File(folder));
  }
  GoodRecord().WriteTo(drive.File("in/a.dat"));
  GoodRecord().WriteTo(drive.File("in/b/c.dat"));
  GoodRecord().WriteTo(drive.File("in/z.dat"));
  LockFolder(drive.File("in/locked"));

  ChildSetup setup;
  setup.unprivileged = true;
  setup.standard_output = drive.File("out.txt");
  setup.standard_error = drive.File("errors.txt");
  ChildProgram child({"--json", drive.File("in")}, setup);
  EXPECT_EQ(child.Wait(), 1);

  const std::string errors = TextOfFile(drive.File("errors.txt"));
  EXPECT_NE(errors.find(drive.File("in/locked") + ": Access is denied\n"), std::string::npos)
      << errors;
  EXPECT_NE(errors.find("converted 3, failed 1, skipped 0\n"), std::string::npos) << errors;
  std::set<std::string> failed;
  std::set<std::string> saved;
  for (const std::string& line : Lines(TextOfFile(drive.File("out.txt")))) {
    const QJsonObject json = JsonObjectOf(line);
    (json["saved"].toBool() ? saved : failed).insert(Utf8(json["source"]));
    if (!json["saved"].toBool()) {
      EXPECT_EQ(Utf8(json["error"]), "Access is denied");
    }
  }
  EXPECT_EQ(failed, std::set<std::string>{drive.File("in/locked")});
  EXPECT_EQ(saved, (std::set<std::string>{drive.File("in/a.dat"), drive.File("in/b/c.dat"),
                                          drive.File("in/z.dat")}));
  for (const char* name : {"in/a.dat.vxq", "in/b/c.dat.vxq", "in/z.dat.vxq"}) {
    EXPECT_TRUE(fs::exists(drive.File(name))) << name;
  }
}

}  // namespace
}  // namespace quorvane::cli
