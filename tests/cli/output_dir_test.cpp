// quorvane-convert --output-dir: the records go below another folder, in the tree of each
// named folder, and are the same bytes as the records saved next to their sources.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "child_program.h"
#include "cli_runner.h"
#include "records/converted_record.h"
#include "support/temp_drive.h"

namespace quorvane::cli {
namespace {

namespace fs = std::filesystem;
using records::ConvertedLayout;
using testing::TempDrive;

constexpr const char* kSaved = ": Saved in the output folder\n";
constexpr const char* kTaken =
    ": its place in the output folder holds the record of an earlier file of this run; not "
    "converted\n";

// A valid record of its own: each source gets another F2, so that a record saved from the
// wrong source shows. All have the same lines, so that no conversion leaves anything of the
// one before it in the next one's record.
void WriteRecord(const std::string& path, int number) {
  fs::create_directories(fs::path(path).parent_path());
  GoodRecord().F2(number).WriteTo(path);
}

// A converted record with its dates, which depend on the moment, set to zero.
std::vector<std::uint8_t> WithoutDates(const std::string& path) {
  std::vector<std::uint8_t> bytes = testing::ReadFileBytes(path);
  if (bytes.size() == ConvertedLayout::kSize) {
    std::fill_n(bytes.begin() + ConvertedLayout::kDate1, 3 * 8, 0);
  }
  return bytes;
}

// Every converted record or temporary file of a save below the drive's root but outside ZOKA,
// relative to the root.
std::set<std::string> VxqFilesOnTheDrive(const TempDrive& drive) {
  std::set<std::string> found;
  for (const auto& entry : fs::recursive_directory_iterator(drive.Root())) {
    const std::string relative = fs::relative(entry.path(), drive.Root()).string();
    if (relative.find(".vxq") != std::string::npos && !relative.starts_with("ZOKA/")) {
      found.insert(relative);
    }
  }
  return found;
}

// The records that the same conversions save next to their sources without --output-dir:
// copies of `sources` (relative to the drive's root), converted in one run in this order.
std::vector<std::vector<std::uint8_t>> RecordsSavedBesideTheSources(
    const TempDrive& drive, const std::vector<std::string>& sources) {
  if (sources.empty()) return {};
  std::string arguments;
  std::vector<std::string> copies;
  fs::create_directories(drive.File("beside"));
  for (std::size_t i = 0; i < sources.size(); ++i) {
    copies.push_back(drive.File("beside/" + std::to_string(i) + ".dat"));
    fs::copy_file(drive.File(sources[i]), copies.back());
    arguments += " " + Quoted(copies.back());
  }
  EXPECT_EQ(RunProgram("--quiet" + arguments + " 2>/dev/null").status, 0);
  std::vector<std::vector<std::uint8_t>> records;
  for (const std::string& copy : copies) records.push_back(WithoutDates(copy + ".vxq"));
  return records;
}

struct OutputDirCase {
  const char* title;
  std::map<std::string, int> records;  // valid records to write, with their number
  std::function<void(const TempDrive&)> prepare;
  std::string arguments;  // after --json, run in the drive's root
  int status;
  std::string errors;  // the whole of standard error
  // Each source that was saved and the target its JSON line names, relative to the root.
  std::vector<std::pair<std::string, std::string>> saved;
};

TEST(OutputDir, RecordsGoBelowTheFolderAsTheyWouldBeSavedBesideTheirSources) {
  const auto none = [](const TempDrive&) {};
  const std::vector<OutputDirCase> cases = {
      {"a folder's tree is mirrored, a named file goes into DIR itself, DIR is made",
       {{"in/a.dat", 1}, {"in/sub/deep/b.dat", 2}, {"lone/c.dat", 3}},
       none,
       "--output-dir out/new in lone/c.dat",
       0,
       std::string("in/a.dat") + kSaved + "in/sub/deep/b.dat" + kSaved + "lone/c.dat" + kSaved +
           "converted 3, failed 0, skipped 0\n",
       {{"in/a.dat", "out/new/a.dat.vxq"},
        {"in/sub/deep/b.dat", "out/new/sub/deep/b.dat.vxq"},
        {"lone/c.dat", "out/new/c.dat.vxq"}}},
      {"DIR inside the walked folder, spelt otherwise, is not walked; a save's leftover there "
       "goes",
       {{"in/a.dat", 1}, {"in/b/c.dat", 2}, {"in/converted/stray.dat", 3}},
       [](const TempDrive& drive) {
         testing::WriteFileBytes(drive.File("in/converted/a.dat.vxq.saving-Xy3kQ9"), {'x'});
       },
       "--output-dir ./in/converted/ in",
       0,
       std::string("in/a.dat") + kSaved + "in/b/c.dat" + kSaved +
           "converted 2, failed 0, skipped 0\n",
       {{"in/a.dat", "./in/converted/a.dat.vxq"}, {"in/b/c.dat", "./in/converted/b/c.dat.vxq"}}},
      {"a named file or folder inside DIR is refused, before the conversions",
       {{"in/a.dat", 1}, {"out/x.dat", 2}, {"out/sub/y.dat", 3}},
       none,
       "--output-dir out in out/x.dat out/sub in/../out",
       1,
       "out/x.dat: inside the output folder; not converted\n"
       "out/sub: inside the output folder; not converted\n"
       "in/../out: inside the output folder; not converted\n"
       "in/a.dat" +
           std::string(kSaved) + "converted 1, failed 3, skipped 0\n",
       {{"in/a.dat", "out/a.dat.vxq"}}},
      {"a DIR that cannot be made fails each file with the system's reason",
       {{"a.dat", 1}, {"b.dat", 2}},
       [](const TempDrive& drive) { testing::WriteFileBytes(drive.File("blocked"), {'x'}); },
       "--output-dir blocked a.dat b.dat",
       1,
       "a.dat: Cannot create the folder blocked (File exists); the converted record was not "
       "saved\n"
       "b.dat: Cannot create the folder blocked (File exists); the converted record was not "
       "saved\n"
       "converted 0, failed 2, skipped 0\n",
       {}},
      {"a subfolder that cannot be made fails its file, and the run goes on",
       {{"in/a.dat", 1}, {"in/sub/b.dat", 2}, {"in/z.dat", 3}},
       [](const TempDrive& drive) {
         fs::create_directories(drive.File("out"));
         testing::WriteFileBytes(drive.File("out/sub"), {'x'});
       },
       "--output-dir out in",
       1,
       std::string("in/a.dat") + kSaved +
           "in/sub/b.dat: Cannot create the folder out/sub (File exists); the converted "
           "record was not saved\n" +
           "in/z.dat" + kSaved + "converted 2, failed 1, skipped 0\n",
       {{"in/a.dat", "out/a.dat.vxq"}, {"in/z.dat", "out/z.dat.vxq"}}},
      {"a link in the place of a mirrored folder fails its file; nothing goes where it points",
       {{"d/sub/x.dat", 1}, {"d/y.dat", 2}},
       [](const TempDrive& drive) {
         fs::create_directories(drive.File("out"));
         fs::create_directories(drive.File("else"));
         fs::create_directory_symlink(drive.File("else"), drive.File("out/sub"));
       },
       "--output-dir out d",
       1,
       "d/sub/x.dat: Cannot create the folder out/sub (it is a symbolic link, which is not "
       "followed); the converted record was not saved\n"
       "d/y.dat" +
           std::string(kSaved) + "converted 1, failed 1, skipped 0\n",
       {{"d/y.dat", "out/y.dat.vxq"}}},
      {"a walked link that leads into the output folder is refused like a named file there",
       {{"in/a.dat", 1}, {"out/kept.dat", 2}},
       [](const TempDrive& drive) {
         fs::create_symlink(drive.File("out/kept.dat"), drive.File("in/link.dat"));
         fs::create_symlink("../out", drive.File("in/out-link"));
       },
       "--output-dir out in",
       1,
       "in/link.dat: inside the output folder; not converted\n"
       "in/a.dat" +
           std::string(kSaved) + "converted 1, failed 1, skipped 0\n",
       {{"in/a.dat", "out/a.dat.vxq"}}},
      {"two sources for one place: the second fails, named files or folders alike",
       {{"a/x.dat", 1}, {"b/x.dat", 2}, {"f1/r.dat", 3}, {"f2/r.dat", 4}},
       none,
       "--output-dir out a/x.dat b/x.dat f1 f2 ./a/x.dat",
       1,
       std::string("a/x.dat") + kSaved + "b/x.dat" + kTaken + "f1/r.dat" + kSaved + "f2/r.dat" +
           kTaken + "./a/x.dat" + kTaken + "converted 2, failed 3, skipped 0\n",
       {{"a/x.dat", "out/x.dat.vxq"}, {"f1/r.dat", "out/r.dat.vxq"}}},
  };
  for (const OutputDirCase& c : cases) {
    SCOPED_TRACE(c.title);
    TempDrive drive;
    for (const auto& [path, number] : c.records) WriteRecord(drive.File(path), number);
    c.prepare(drive);

    const FullRun run =
        RunCapturingErrors(drive, "--json " + c.arguments, "cd " + Quoted(drive.Root()) + " &&");
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.errors, c.errors);
    std::vector<std::pair<std::string, std::string>> saved;
    for (const std::string& line : run.lines) {
      const QJsonObject json = JsonObjectOf(line);
      if (json["saved"].toBool()) {
        saved.emplace_back(Utf8(json["source"]), Utf8(json["target"]));
        EXPECT_EQ(json["messages"], QJsonArray{"Saved in the output folder"});
      } else {
        EXPECT_TRUE(json["target"].isNull()) << line;
        EXPECT_FALSE(json["error"].isNull()) << line;
      }
    }
    EXPECT_EQ(saved, c.saved);

    // Nothing was saved beside a source, nor anywhere else, and no temporary file is left.
    std::set<std::string> expected_records;
    for (const auto& [source, target] : c.saved) {
      expected_records.insert(fs::path(target).lexically_normal().string());
    }
    EXPECT_EQ(VxqFilesOnTheDrive(drive), expected_records);

    std::vector<std::string> sources;
    for (const auto& [source, target] : c.saved) sources.push_back(source);
    const auto beside = RecordsSavedBesideTheSources(drive, sources);
    for (std::size_t i = 0; i < c.saved.size(); ++i) {
      const std::vector<std::uint8_t> record = WithoutDates(drive.File(c.saved[i].second));
      EXPECT_EQ(record.size(), ConvertedLayout::kSize) << c.saved[i].second;
      EXPECT_TRUE(record == beside[i]) << c.saved[i].second;
    }
  }
}

// --skip-existing looks at the record in its place below DIR, not at one beside the source.
TEST(OutputDir, SkipExistingComparesTheSourceWithItsRecordBelowTheFolder) {
  TempDrive drive;
  WriteRecord(drive.File("in/old.dat"), 1);
  WriteRecord(drive.File("in/sub/new.dat"), 2);
  const std::string in = Quoted(drive.File("in"));
  const std::string out = Quoted(drive.File("out"));
  // A record beside a source counts for nothing here.
  WriteRecord(drive.File("in/old.dat.vxq"), 9);
  const auto later = fs::last_write_time(drive.File("in/old.dat")) + std::chrono::seconds(5);
  fs::last_write_time(drive.File("in/old.dat.vxq"), later);
  FullRun run = RunCapturingErrors(drive, "--quiet --skip-existing --output-dir " + out + " " + in);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.errors, "converted 2, failed 0, skipped 0\n");

  // Saved there, both are left out; a run without --skip-existing replaces them.
  run = RunCapturingErrors(drive, "--quiet --skip-existing --output-dir " + out + " " + in);
  EXPECT_EQ(run.errors, "converted 0, failed 0, skipped 2\n");
  run = RunCapturingErrors(drive, "--quiet --output-dir " + out + " " + in);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.errors, "converted 2, failed 0, skipped 0\n");

  // A source changed after its conversion is converted again.
  const auto changed =
      fs::last_write_time(drive.File("out/sub/new.dat.vxq")) + std::chrono::seconds(5);
  fs::last_write_time(drive.File("in/sub/new.dat"), changed);
  run = RunCapturingErrors(drive, "--skip-existing --output-dir " + out + " " + in);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.errors,
            drive.File("in/sub/new.dat") + kSaved + "converted 1, failed 0, skipped 1\n");

  // A newer source of the same place does not replace a record that the run left standing.
  WriteRecord(drive.File("more/old.dat"), 3);
  fs::last_write_time(drive.File("more/old.dat"),
                      fs::last_write_time(drive.File("out/old.dat.vxq")) + std::chrono::seconds(5));
  const auto kept = testing::ReadFileBytes(drive.File("out/old.dat.vxq"));
  run = RunCapturingErrors(drive, "--skip-existing --output-dir " + out + " " +
                                      Quoted(drive.File("in/old.dat")) + " " +
                                      Quoted(drive.File("more")));
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.errors, drive.File("more/old.dat") + kTaken + "converted 0, failed 1, skipped 1\n");
  EXPECT_TRUE(testing::ReadFileBytes(drive.File("out/old.dat.vxq")) == kept);
}

// A lab user converting an archive they may not write to: without the option the records
// cannot be saved; with it they go to a folder of the user's own.
TEST(OutputDir, AReadOnlySourceFolderConvertsIntoTheOutputFolder) {
  TempDrive drive;
  for (const std::string& folder : {drive.Root(), drive.Zoka(), drive.Temp()}) {
    OpenToEveryone(folder);
  }
  const std::string archive = drive.File("archive");
  WriteRecord(archive + "/2019/a.dat", 1);
  WriteRecord(archive + "/b.dat", 2);
  for (const std::string& folder : {archive, archive + "/2019"}) {
    ::chmod(folder.c_str(), 0555);
  }
  ::chmod((archive + "/2019/a.dat").c_str(), 0444);
  ::chmod((archive + "/b.dat").c_str(), 0444);

  ChildSetup setup;
  setup.unprivileged = true;
  setup.standard_error = drive.File("errors.txt");
  {
    ChildProgram beside({"--quiet", archive}, setup);
    EXPECT_EQ(beside.Wait(), 1);
  }
  EXPECT_NE(TextOfFile(drive.File("errors.txt")).find("converted 0, failed 2"), std::string::npos)
      << TextOfFile(drive.File("errors.txt"));

  ChildProgram into({"--quiet", "--output-dir", drive.File("mine/converted"), archive}, setup);
  EXPECT_EQ(into.Wait(), 0);
  EXPECT_EQ(TextOfFile(drive.File("errors.txt")), "converted 2, failed 0, skipped 0\n");
  EXPECT_EQ(VxqFilesOnTheDrive(drive),
            (std::set<std::string>{"mine/converted/2019/a.dat.vxq", "mine/converted/b.dat.vxq"}));
}

}  // namespace
}  // namespace quorvane::cli
