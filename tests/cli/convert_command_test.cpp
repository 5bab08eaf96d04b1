/*
 * Runs the converter on files named one by one and checks what it promises to scripts and users.
 * The exit status is 0 when each file converts, 1 when one fails and 2 for wrong usage. JSON lines
 * go to standard output, one for each file in the order of the arguments, while messages and the
 * summary go to standard error. Tests that look only at the JSON discard standard error; the
 * others catch it through RunCapturingErrors.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <filesystem>
#include <string>
#include <vector>

#include "cli_runner.h"
#include "support/record_builder.h"
#include "support/temp_drive.h"

namespace quorvane::cli {
namespace {

namespace fs = std::filesystem;
using testing::MeasurementRecordBuilder;
using testing::TempDrive;

TEST(ConvertCommand, ConvertsAndSavesEachFileAndReportsItAsJson) {
  TempDrive drive;
  const std::string good = drive.File("good.dat");
  GoodRecord().WriteTo(good);
  // The second argument is put in front of the program's name on the shell's command line, so
  // these assignments hold for this one run only.
  const RunResult run = RunProgram("--json " + Quoted(good) + " 2>/dev/null",
                                   "USERNAME=anna COMPUTERNAME=LAB-PC-7 OS=Windows_NT LC_ALL=C");
  EXPECT_EQ(run.status, 0);
  ASSERT_EQ(run.lines.size(), 1u);
  const QJsonObject json = JsonObjectOf(run.lines[0]);
  EXPECT_EQ(Utf8(json["source"]), good);
  // The suffix is added to the full name and does not replace the extension: good.dat becomes
  // good.dat.vxq.
  EXPECT_EQ(Utf8(json["target"]), good + ".vxq");
  EXPECT_EQ(json["saved"], true);
  EXPECT_EQ(Utf8(json["fields"]["Edit12"]), "1");
  EXPECT_EQ(Utf8(json["fields"]["StaticText8"]), " NAI");
  EXPECT_EQ(json["messages"], QJsonArray{"Saved in the same directory"});
  EXPECT_TRUE(json["error"].isNull());
  // That is 510'384 bytes more than the 3'054'544 of a measurement record.
  EXPECT_EQ(fs::file_size(good + ".vxq"), 3'564'928u);
}

TEST(ConvertCommand, ABadFileAmongGoodOnesFailsTheRunButNotTheOthers) {
  TempDrive drive;
  GoodRecord().WriteTo(drive.File("a.dat"));
  // Cut short, and placed between good files together with zero.dat, so that b.dat is reached only
  // if the run goes on after two failures.
  GoodRecord().WriteTo(drive.File("short.dat"), 0, 1000);
  MeasurementRecordBuilder zero = GoodRecord();
  zero.F2(0);
  zero.WriteTo(drive.File("zero.dat"));
  GoodRecord().WriteTo(drive.File("b.dat"));
  const RunResult run = RunProgram(
      "--json " + Quoted(drive.File("a.dat")) + " " + Quoted(drive.File("short.dat")) + " " +
      Quoted(drive.File("zero.dat")) + " " + Quoted(drive.File("b.dat")) + " 2>/dev/null");
  EXPECT_EQ(run.status, 1);
  ASSERT_EQ(run.lines.size(), 4u);
  const QJsonObject short_file = JsonObjectOf(run.lines[1]);
  EXPECT_TRUE(short_file["target"].isNull());
  EXPECT_EQ(short_file["saved"], false);
  EXPECT_TRUE(short_file["fields"].toObject().isEmpty());
  // A file that is too short is turned down with a message and a null error, while the division by
  // zero below fills the error. Both leave saved false, so that is the key that tells success from
  // failure.
  EXPECT_EQ(short_file["messages"], QJsonArray{"Too old file"});
  EXPECT_TRUE(short_file["error"].isNull());
  const QJsonObject zero_file = JsonObjectOf(run.lines[2]);
  EXPECT_EQ(Utf8(zero_file["error"]), "Floating point division by zero");
  EXPECT_EQ(zero_file["saved"], false);
  EXPECT_TRUE(fs::exists(drive.File("a.dat.vxq")));
  EXPECT_TRUE(fs::exists(drive.File("b.dat.vxq")));
  EXPECT_FALSE(fs::exists(drive.File("short.dat.vxq")));
  EXPECT_FALSE(fs::exists(drive.File("zero.dat.vxq")));
}

// Wrong usage as a user meets it, the program started from a shell: one line and a pointer to
// the help on standard error, status 2, nothing saved.
TEST(ConvertCommand, WrongUsageIsReportedOnStandardErrorAndNothingIsSaved) {
  TempDrive drive;
  GoodRecord().WriteTo(drive.File("somefile"));
  // The "cd" goes in through the environment argument, which is simply the start of the command
  // line, so the file can be given by its bare name. It is a good record: only the unknown option
  // can keep it from being converted.
  const FullRun run =
      RunCapturingErrors(drive, "--jsn somefile", "cd " + Quoted(drive.Root()) + " &&");
  EXPECT_EQ(run.status, 2);
  EXPECT_TRUE(run.lines.empty());
  // The text is compared whole, so wrong usage must not print a summary either.
  EXPECT_EQ(run.errors,
            "quorvane-convert: unknown option '--jsn'\nTry 'quorvane-convert --help'.\n");
  EXPECT_FALSE(fs::exists(drive.File("somefile.vxq")));
}

TEST(ConvertCommand, MessagesGoToStandardErrorPrefixedWithTheFileName) {
  TempDrive drive;
  const std::string missing = drive.File("missing.dat");
  const FullRun run = RunCapturingErrors(drive, Quoted(missing));
  EXPECT_EQ(run.status, 1);
  // Without --json nothing goes to standard output, even when a file fails.
  EXPECT_TRUE(run.lines.empty());
  EXPECT_NE(run.errors.find(missing + ": No such file or directory\n"), std::string::npos)
      << run.errors;
}

TEST(ConvertCommand, ASourceThatCannotBeOpenedIsReportedOnceWithTheSystemsReason) {
  TempDrive drive;
  GoodRecord().WriteTo(drive.File("plain.dat"));
  struct Case {
    std::string path;
    std::string reason;
  };
  // The second path uses a plain file as if it were a folder, which the system refuses for a
  // different reason than a missing file. The reason must be passed on, not replaced by one fixed
  // text.
  for (const Case& c : {Case{drive.File("sampel.dat"), "No such file or directory"},
                        Case{drive.File("plain.dat/inner.dat"), "Not a directory"}}) {
    const FullRun run = RunCapturingErrors(drive, "--json " + Quoted(c.path));
    EXPECT_EQ(run.status, 1) << c.path;
    // An exact match, so a second report of the same failure, say from listing the sources and
    // again from converting, would show here.
    EXPECT_EQ(run.errors, c.path + ": " + c.reason + "\nconverted 0, failed 1, skipped 0\n");
    ASSERT_EQ(run.lines.size(), 1u) << c.path;
    const QJsonObject json = JsonObjectOf(run.lines[0]);
    EXPECT_EQ(Utf8(json["source"]), c.path);
    EXPECT_EQ(Utf8(json["error"]), c.reason);
    EXPECT_EQ(json["saved"], false);
    EXPECT_FALSE(json.contains("skipped"));
  }
}

TEST(ConvertCommand, QuietLeavesOutTheConfirmationsButNotTheErrorsOrTheSummary) {
  TempDrive drive;
  GoodRecord().WriteTo(drive.File("a.dat"));
  GoodRecord().WriteTo(drive.File("short.dat"), 0, 1000);
  const std::string files = Quoted(drive.File("a.dat")) + " " + Quoted(drive.File("short.dat"));
  const std::string saved_line = drive.File("a.dat") + ": Saved in the same directory\n";
  const std::string error_line = drive.File("short.dat") + ": Too old file\n";
  const std::string summary = "converted 1, failed 1, skipped 0\n";

  const FullRun loud = RunCapturingErrors(drive, files);
  EXPECT_EQ(loud.errors, saved_line + error_line + summary);

  // a.dat.vxq exists from the loud run, but without --skip-existing the file is converted again,
  // so the same summary fits both runs.
  const FullRun quiet = RunCapturingErrors(drive, "--quiet " + files);
  EXPECT_EQ(quiet.status, 1);
  EXPECT_EQ(quiet.errors, error_line + summary);
  // The JSON report still tells of the save.
  const RunResult json = RunProgram("--quiet --json " + files + " 2>/dev/null");
  ASSERT_EQ(json.lines.size(), 2u);
  EXPECT_EQ(JsonObjectOf(json.lines[0])["messages"], QJsonArray{"Saved in the same directory"});
}

TEST(ConvertCommand, ANamedConvertedRecordOrSaveTemporaryIsRefusedAndCountedAsFailed) {
  TempDrive drive;
  GoodRecord().WriteTo(drive.File("a.dat"));
  // Each is a readable measurement record, so only its name keeps it from being converted.
  const std::vector<std::string> refused{"a.dat.vxq", "b.VXQ", "c.dat.vxq.saving-Xy3kQ9"};
  // 510'384 is the difference in length between a converted file and a measurement record.
  for (const std::string& name : refused) GoodRecord().WriteTo(drive.File(name), 510'384);
  std::string arguments = "--json " + Quoted(drive.File("a.dat"));
  for (const std::string& name : refused) arguments += " " + Quoted(drive.File(name));

  const FullRun run = RunCapturingErrors(drive, arguments);
  EXPECT_EQ(run.status, 1);
  ASSERT_EQ(run.lines.size(), 4u);
  for (std::size_t i = 0; i < refused.size(); ++i) {
    SCOPED_TRACE(refused[i]);
    const QJsonObject json = JsonObjectOf(run.lines[i + 1]);
    EXPECT_EQ(Utf8(json["source"]), drive.File(refused[i]));
    EXPECT_EQ(json["saved"], false);
    EXPECT_TRUE(json["target"].isNull());
    EXPECT_FALSE(json["error"].toString().isEmpty());
    // Looks for a second conversion, such as a.dat.vxq.vxq. a.dat.vxq itself proves nothing, as it
    // is there from the start and is also the target of a.dat.
    EXPECT_FALSE(fs::exists(drive.File(refused[i] + ".vxq")));
  }
  EXPECT_NE(run.errors.find(drive.File("a.dat.vxq") +
                            ": already a converted record; not converted again\n"),
            std::string::npos)
      << run.errors;
  // The refused names count as failed, not skipped, and make the status 1. A folder walk leaves
  // out files with such names without a report; naming one directly is treated as a mistake the
  // user must hear of.
  EXPECT_NE(run.errors.find("converted 1, failed 3, skipped 0\n"), std::string::npos) << run.errors;
}

}  // namespace
}  // namespace quorvane::cli
