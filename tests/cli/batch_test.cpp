/*
 * Checks how folders given as sources are expanded into files, and what a run over them reports
 * and leaves on disk. The first test calls ExpandSources in-process and compares its list and
 * events. The others lay files out in a TempDrive, start the converter through RunProgram or
 * RunCapturingErrors, and then look at the exit status, the error text, the JSON lines or the
 * files themselves. Where the order of the reports matters, the whole error text is compared;
 * elsewhere only the summary line is searched for. Records with F2 set to 0 serve as files whose
 * conversion fails.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QJsonArray>
#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "cli/source_list.h"
#include "cli_runner.h"
#include "support/temp_drive.h"

namespace quorvane::cli {
namespace {

namespace fs = std::filesystem;
using testing::MeasurementRecordBuilder;
using testing::TempDrive;

// Lists one level only, so a subfolder shows up as its bare name. Sorting is needed because
// directory_iterator gives entries in no fixed order, and the callers compare the result with a
// literal list.
std::vector<std::string> FolderContents(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// One walk meets records, converted files, temporary files, a short file and two links. Each must
// end up in the list, in one of the two events, or nowhere at all.
TEST(ExpandSources, AFolderStandsForItsFilesInSortedOrderWithoutConvertedOrSavingOnes) {
  TempDrive drive(TempDrive::Folders::kNone);
  fs::create_directories(drive.File("data/b"));
  // A save's leftovers, one of a name so long that its temporary name keeps only its end.
  const std::string long_kept = std::string(237, 'l') + ".vxq";
  // Only z.dat, a.dat, b/m.dat and "with blank.dat" may come out of this list. The long name is
  // 237 + 4 characters, and ".saving-Abc123" adds 14, which makes 255, the usual limit for a file
  // name on Linux.
  const std::vector<std::string> files{"data/z.dat",
                                       "data/a.dat",
                                       "data/b/m.dat",
                                       "data/a.dat.vxq",
                                       "data/B.VXQ",
                                       "data/with blank.dat",
                                       "data/b/m.dat.vxq.saving-Xy3kQ9",
                                       "data/C.DAT.VXQ.saving-000000",
                                       "data/" + long_kept + ".saving-Abc123"};
  // Full record length keeps the size rule out of play, so a file missing from the result was left
  // out for its name.
  for (const std::string& name : files) WriteRecordSizedFile(drive.File(name));
  // The user's own records, named only like a save's temporary file.
  const std::vector<std::string> look_alikes{
      "a.dat.vxq.saving-4711", "a.dat.vxq.saving-Xy3kQ9.dat", "a.dat.vxq.saving-Xy3-Q9",
      "notes.saving-Xy3kQ9",   "run.vxq.saving-draft.dat",    "x.vxq.SAVING-Xy3kQ9",
  };
  // Each name misses the temporary pattern in some way: 4711 has four characters instead of six,
  // Xy3-Q9 holds a hyphen, notes has no .vxq before the suffix, SAVING is in capitals, and two go
  // on with .dat. They must stay in the list, or a user's data would be passed over silently.
  for (const std::string& name : look_alikes) WriteRecordSizedFile(drive.File("data/" + name));
  // Two bytes are far below a record's length, so the walk must hand this file to not_a_record and
  // keep it out of the sources.
  testing::WriteFileBytes(drive.File("data/b/notes.txt"), {'h', 'i'});
  // Following this link would walk data again from inside itself. The expected lists hold no path
  // through loop, neither as a source nor as a report.
  fs::create_symlink(drive.File("data"), drive.File("data/b/loop"));  // a link back up
  // A link to itself can never be resolved, so it must reach the unreadable event instead of
  // vanishing without a word.
  fs::create_symlink(drive.File("data/self"), drive.File("data/self"));
  std::vector<std::string> reported;
  std::vector<std::string> not_records;
  SourceListEvents events;
  events.not_a_record = [&](const std::string& path) { not_records.push_back(path); };
  events.unreadable = [&](const std::string& path, const std::string&) {
    reported.push_back(path);
  };
  // The test never creates single.dat, yet expects it in the list and in neither event: a path
  // named directly is passed on, and a missing file shows only when it is converted.
  const auto sources = ExpandSources({drive.File("data"), drive.File("single.dat")}, events);
  // The second value is the path below the folder that was given, so b/m.dat keeps its subfolder,
  // while a file named directly has just its own name.
  std::vector<SourceFile> expected{{drive.File("data/a.dat"), "a.dat"},
                                   {drive.File("data/b/m.dat"), "b/m.dat"},
                                   {drive.File("data/with blank.dat"), "with blank.dat"},
                                   {drive.File("data/z.dat"), "z.dat"}};
  for (const std::string& name : look_alikes)
    expected.push_back({drive.File("data/" + name), name});
  // The order is that of whole paths compared byte by byte, across subfolders: a.dat, then
  // a.dat.vxq.saving-4711, then b/m.dat.
  std::sort(expected.begin(), expected.end(),
            [](const SourceFile& a, const SourceFile& b) { return a.path < b.path; });
  // Added after the sort because sorting applies within a folder, while the arguments keep the
  // order they were given in.
  expected.push_back({drive.File("single.dat"), "single.dat"});
  EXPECT_EQ(sources, expected);
  EXPECT_EQ(reported, std::vector<std::string>{drive.File("data/self")});
  EXPECT_EQ(not_records, std::vector<std::string>{drive.File("data/b/notes.txt")});
}

TEST(ConvertCommand, ConvertsAFolderAndSummarisesTheRun) {
  TempDrive drive;
  fs::create_directories(drive.File("in/sub"));
  GoodRecord().WriteTo(drive.File("in/one.dat"));
  // The name holds a line break and a byte that is never valid in UTF-8. With three files there
  // must be exactly three output lines, so the break may not reach the JSON output unescaped.
  GoodRecord().WriteTo(drive.File("in/sub/two\nlines \xFF.dat"));
  MeasurementRecordBuilder zero = GoodRecord();
  zero.F2(0);
  zero.WriteTo(drive.File("in/zero.dat"));
  const FullRun run = RunCapturingErrors(drive, "--json " + Quoted(drive.File("in")));
  EXPECT_EQ(run.status, 1);
  ASSERT_EQ(run.lines.size(), 3u);
  // The failed file's line has the key too, so a reader of the JSON can rely on it for each of the
  // three.
  for (const std::string& line : run.lines) EXPECT_TRUE(JsonObjectOf(line).contains("saved"));
  EXPECT_TRUE(fs::exists(drive.File("in/one.dat.vxq")));
  EXPECT_TRUE(fs::exists(drive.File("in/sub/two\nlines \xFF.dat.vxq")));
  EXPECT_NE(run.errors.find("converted 2, failed 1, skipped 0\n"), std::string::npos) << run.errors;
}

// Each file is reported once its save is done, in the order of the files, however the saves
// and the conversions after them meet: a save refused in the middle, a conversion that fails
// while saves still wait, and the last file saved at once.
TEST(ConvertCommand, ReportsComeInTheOrderOfTheFilesWhateverTheirSavesCameTo) {
  TempDrive drive;
  fs::create_directories(drive.File("in"));
  for (const char* name : {"a.dat", "b.dat", "c.dat", "e.dat", "f.dat"}) {
    GoodRecord().WriteTo(drive.File("in/") + name);
  }
  MeasurementRecordBuilder zero = GoodRecord();
  zero.F2(0);
  zero.WriteTo(drive.File("in/d.dat"));
  // The conversion of b.dat itself succeeds; only putting the result in place fails, because a
  // folder has the target's name.
  fs::create_directory(drive.File("in/b.dat.vxq"));  // its save is refused
  const FullRun run = RunCapturingErrors(drive, "--json " + Quoted(drive.File("in")));
  EXPECT_EQ(run.status, 1);
  const std::string in = drive.File("in/");
  const std::string refused = "Not saved: \"" + in +
                              "b.dat.vxq\" is not a regular file (it is a link, a folder, a pipe "
                              "or a device) and was left as it is";
  // Comparing the whole text proves both the order and that nothing is reported twice. The refused
  // save of b.dat and the failed conversion of d.dat both count as failed, giving 4 and 2 for six
  // files.
  EXPECT_EQ(run.errors, in + "a.dat: Saved in the same directory\n" + in + "b.dat: " + refused +
                            "\n" + in + "c.dat: Saved in the same directory\n" + in +
                            "d.dat: Floating point division by zero\n" + in +
                            "e.dat: Saved in the same directory\n" + in +
                            "f.dat: Saved in the same directory\n"
                            "converted 4, failed 2, skipped 0\n");
  ASSERT_EQ(run.lines.size(), 6u);
  const char* names[] = {"a.dat", "b.dat", "c.dat", "d.dat", "e.dat", "f.dat"};
  for (std::size_t i = 0; i < 6; ++i) {
    const QJsonObject report = JsonObjectOf(run.lines[i]);
    EXPECT_EQ(Utf8(report["source"]), in + names[i]) << i;
    // Index 1 is b.dat, whose save is refused, and index 3 is d.dat, whose conversion fails.
    const bool saved = i != 1 && i != 3;
    EXPECT_EQ(report["saved"].toBool(), saved) << i;
    if (i == 1) {
      EXPECT_EQ(Utf8(report["error"]), refused);
    }
  }
  EXPECT_TRUE(fs::is_directory(drive.File("in/b.dat.vxq")));
}

// Lab folders hold notes, tables and pictures beside the records: a walk leaves out whatever is
// shorter than a record and counts it, while a file named on its own is still converted.
// The summary names the first few of them, every one with --verbose; the JSON lines each.
TEST(ConvertCommand, AWalkCountsFilesShorterThanARecordInsteadOfFailingThem) {
  struct Case {
    std::vector<std::string> short_files;  // below the folder "lab"
    std::string options;
    std::string summary;  // the folder's path written "LAB/"
  };
  // Up to three names are listed without --verbose. Four short files therefore give three names
  // and "1 more", and sub/photo.png, last in sorted order, is the one left out. The failed file in
  // each summary is named.dat.
  const std::vector<Case> cases = {
      {{"README.txt"},
       "",
       "converted 1, failed 1, skipped 0. 1 file is not a measurement record\n"
       "  LAB/README.txt\n"},
      {{"sub/photo.png", "data.csv", "empty", "one-short.dat"},
       "",
       "converted 1, failed 1, skipped 0. 4 files are not measurement records\n"
       "  LAB/data.csv\n  LAB/empty\n  LAB/one-short.dat\n"
       "  and 1 more (--verbose names them all)\n"},
      {{"sub/photo.png", "data.csv", "empty", "one-short.dat"},
       "--verbose",
       "converted 1, failed 1, skipped 0. 4 files are not measurement records\n"
       "  LAB/data.csv\n  LAB/empty\n  LAB/one-short.dat\n  LAB/sub/photo.png\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options + " " + std::to_string(c.short_files.size()));
    TempDrive drive;
    fs::create_directories(drive.File("lab/sub"));
    GoodRecord().WriteTo(drive.File("lab/sub/record.dat"));
    for (const std::string& name : c.short_files) {
      // 3'054'543 is one byte less than the length WriteRecordSizedFile uses, so it tests the
      // exact edge of the size rule, and 0 tests the empty file.
      const std::size_t size = name == "empty" ? 0 : name == "one-short.dat" ? 3'054'543 : 100;
      testing::WriteFileBytes(drive.File("lab/" + name), std::vector<std::uint8_t>(size, 'x'));
    }
    std::string summary = c.summary;
    // The search resumes where the path was put in; its ending "lab/" is in lower case and so is
    // not found again.
    for (std::size_t at = summary.find("LAB/"); at != std::string::npos;
         at = summary.find("LAB/", at)) {
      summary.replace(at, 4, drive.File("lab/"));
    }
    // Also shorter than a record, but named on the command line: it must fail with a message,
    // where the same length met in a walk is only counted.
    GoodRecord().WriteTo(drive.File("named.dat"), 0, 100);
    const FullRun run =
        RunCapturingErrors(drive, c.options + " --json " + Quoted(drive.File("lab")) + " " +
                                      Quoted(drive.File("named.dat")));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errors, drive.File("lab/sub/record.dat") + ": Saved in the same directory\n" +
                              drive.File("named.dat") + ": Too old file\n" + summary);
    std::vector<std::string> sorted = c.short_files;
    std::sort(sorted.begin(), sorted.end());
    // The skipped files' lines come first in sorted order, then record.dat and named.dat: four
    // short files make six lines.
    ASSERT_EQ(run.lines.size(), sorted.size() + 2);
    for (std::size_t i = 0; i < sorted.size(); ++i) {
      const QJsonObject json = JsonObjectOf(run.lines[i]);
      EXPECT_EQ(Utf8(json["source"]), drive.File("lab/" + sorted[i]));
      EXPECT_EQ(json["skipped"], true);
      EXPECT_EQ(json["saved"], false);
      EXPECT_TRUE(json["error"].isNull());
      EXPECT_FALSE(fs::exists(drive.File("lab/" + sorted[i] + ".vxq")));
    }
    // A converted file's line lacks the key altogether; it is not there with the value false.
    EXPECT_FALSE(JsonObjectOf(run.lines[sorted.size()]).contains("skipped"));
    EXPECT_EQ(JsonObjectOf(run.lines.back())["messages"], QJsonArray{"Too old file"});
    EXPECT_TRUE(fs::exists(drive.File("lab/sub/record.dat.vxq")));
  }
}

TEST(ConvertCommand, AFolderWithNothingToConvertSaysSo) {
  TempDrive drive;
  fs::create_directories(drive.File("empty"));
  fs::create_directories(drive.File("done/sub"));
  GoodRecord().WriteTo(drive.File("done/sub/a.dat.vxq"));
  // Both files are whole records, so only their names make the folder count as having nothing to
  // convert.
  GoodRecord().WriteTo(drive.File("done/a.dat.vxq.saving-1a2B3c"));
  const FullRun run =
      RunCapturingErrors(drive, Quoted(drive.File("empty")) + " " + Quoted(drive.File("done")));
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.errors, "quorvane-convert: nothing to convert in " + drive.File("empty") +
                            "\nquorvane-convert: nothing to convert in " + drive.File("done") +
                            "\nconverted 0, failed 0, skipped 0\n");
  // The temporary file is still there: a run that finds nothing to convert in a folder leaves it
  // untouched.
  EXPECT_EQ(FolderContents(drive.File("done")),
            (std::vector<std::string>{"a.dat.vxq.saving-1a2B3c", "sub"}));
}

TEST(ConvertCommand, SkipExistingLeavesOutSourcesWithANewerConvertedFile) {
  TempDrive drive;
  fs::create_directories(drive.File("in"));
  GoodRecord().WriteTo(drive.File("in/old.dat"));
  GoodRecord().WriteTo(drive.File("in/new.dat"));
  ASSERT_EQ(RunProgram(Quoted(drive.File("in")) + " 2>/dev/null").status, 0);
  // The source changed after its conversion: it is converted again.
  const auto later = fs::last_write_time(drive.File("in/new.dat.vxq")) + std::chrono::seconds(5);
  // Setting the time by hand, five seconds past the converted file's, makes the source clearly
  // newer without waiting. old.dat keeps its earlier time and is the one skipped.
  fs::last_write_time(drive.File("in/new.dat"), later);
  const FullRun run = RunCapturingErrors(drive, "--skip-existing " + Quoted(drive.File("in")));
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.errors.find("converted 1, failed 0, skipped 1\n"), std::string::npos) << run.errors;
}

TEST(ConvertCommand, WritesNothingButConvertedFilesAndTheZokaFolders) {
  TempDrive drive;
  fs::create_directories(drive.File("in"));
  GoodRecord().WriteTo(drive.File("in/a.dat"));
  ASSERT_EQ(RunProgram(Quoted(drive.File("in")) + " 2>/dev/null").status, 0);
  // An exact list, so a temporary file left behind by the save would fail the test.
  EXPECT_EQ(FolderContents(drive.File("in")), (std::vector<std::string>{"a.dat", "a.dat.vxq"}));
  EXPECT_TRUE(fs::exists(drive.Temp() + "/Dnorm.txt"));
}

}  // namespace
}  // namespace quorvane::cli
