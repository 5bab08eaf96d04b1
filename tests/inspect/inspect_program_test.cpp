#include <gtest/gtest.h>

#include <QImage>
#include <QJsonArray>
#include <QString>
#include <array>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "inspect_fixtures.h"
#include "support/program_runner.h"
#include "support/temp_drive.h"

namespace quorvane::inspect {
namespace {

using testing::TempDrive;

using testing::ProgramRun;

// Runs the real program; `arguments` are passed through the shell as they are.
ProgramRun RunInspect(const std::string& arguments) {
  return testing::RunCommandLine(std::string("LC_ALL=C ") + QUORVANE_INSPECT_PROGRAM + " " +
                                 arguments);
}

std::string Quoted(const std::string& path) {
  return testing::ShellQuoted(path);
}

std::set<std::string> FolderContents(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    names.insert(entry.path().string());
  }
  return names;
}

TEST(InspectProgram, PrintsOneObjectPerFileInOrderAndFailsForAnUnreadableOne) {
  TempDrive drive;
  SampleMeasurement().WriteTo(drive.File("m.dat"), 100);
  testing::WriteFileBytes(drive.File("c.vxq"), BytesOf(*SampleConverted()));
  SampleMeasurement().WriteTo(drive.File("short.dat"), 0, 3'054'543);
  const ProgramRun run =
      RunInspect(Quoted(drive.File("m.dat")) + " " + Quoted(drive.File("short.dat")) + " " +
                 Quoted(drive.File("c.vxq")) + " 2>/dev/null");
  EXPECT_EQ(run.status, 1);
  ASSERT_EQ(run.lines.size(), 3u);
  const QJsonObject measurement = ParseJson(run.lines[0]);
  EXPECT_EQ(Str(measurement["file"]), drive.File("m.dat"));
  EXPECT_EQ(Str(measurement["kind"]), "measurement");
  EXPECT_EQ(Str(measurement["CommaList"]), "caf\u00e9,2,,4");
  EXPECT_EQ(measurement["Lines"].toArray().size(), 4);
  const QJsonObject too_short = ParseJson(run.lines[1]);
  EXPECT_TRUE(too_short["kind"].isNull());
  EXPECT_FALSE(Str(too_short["error"]).empty());
  const QJsonObject converted = ParseJson(run.lines[2]);
  EXPECT_EQ(Str(converted["kind"]), "converted");
  EXPECT_EQ(converted["NormFactor"].toDouble(), 8);
  EXPECT_EQ(Str(converted["Date2"].toObject()["iso"]), "2023-03-17");
}

TEST(InspectProgram, ExitsWith0WhenEveryFileWasRead) {
  TempDrive drive;
  SampleMeasurement().WriteTo(drive.File("m.dat"));
  EXPECT_EQ(RunInspect(Quoted(drive.File("m.dat"))).status, 0);
}

TEST(InspectProgram, DrawsAPictureOfTheRightSizeAndWritesNothingElse) {
  TempDrive drive;
  const std::string input_folder = drive.File("in");
  const std::string output_folder = drive.File("out");
  std::filesystem::create_directories(input_folder);
  std::filesystem::create_directories(output_folder);
  const std::string measurement = input_folder + "/m.dat";
  const std::string converted = input_folder + "/c.vxq";
  SampleMeasurement().WriteTo(measurement);
  testing::WriteFileBytes(converted, BytesOf(*SampleConverted()));
  const std::set<std::string> inputs_before = FolderContents(input_folder);

  const std::string png = output_folder + "/m.png";
  const std::string svg = output_folder + "/c.svg";
  EXPECT_EQ(RunInspect("--plot " + Quoted(png) + " " + Quoted(measurement) + " 2>/dev/null").status,
            0);
  EXPECT_EQ(RunInspect("--plot=" + Quoted(svg) + " " + Quoted(converted) + " 2>/dev/null").status,
            0);

  QImage image;
  ASSERT_TRUE(image.load(QString::fromStdString(png), "PNG"));
  EXPECT_EQ(image.width(), 800);
  EXPECT_EQ(image.height(), 500);
  const auto bytes = testing::ReadFileBytes(svg);
  const std::string document(bytes.begin(), bytes.end());
  EXPECT_NE(document.find("width=\"800\" height=\"500\""), std::string::npos);
  EXPECT_NE(document.find(">unscaled (3)</text>"), std::string::npos);

  EXPECT_EQ(FolderContents(input_folder), inputs_before);
  EXPECT_EQ(FolderContents(output_folder), (std::set<std::string>{png, svg}));
  EXPECT_TRUE(FolderContents(drive.Zoka()) == std::set<std::string>{drive.Temp()});
  EXPECT_TRUE(FolderContents(drive.Temp()).empty());
}

TEST(InspectProgram, APictureOfAnUnreadableFileIsNotWritten) {
  TempDrive drive;
  SampleMeasurement().WriteTo(drive.File("short.dat"), 0, 1000);
  const std::string png = drive.File("short.png");
  const ProgramRun run =
      RunInspect("--plot " + Quoted(png) + " " + Quoted(drive.File("short.dat")) + " 2>/dev/null");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.lines.size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(png));
}

TEST(InspectProgram, WrongUsageExitsWith2AndPrintsNothing) {
  TempDrive drive;
  const std::string file = Quoted(drive.File("m.dat"));
  SampleMeasurement().WriteTo(drive.File("m.dat"));
  const std::string cases[] = {
      "",
      "--bogus " + file,
      "--plot",
      "--plot " + Quoted(drive.File("p.svg")),
      "--plot " + Quoted(drive.File("p.jpg")) + " " + file,
      "--plot " + Quoted(drive.File("p.svg")) + " " + file + " " + file,
      "--plot a.svg --plot b.svg " + file,
  };
  for (const std::string& arguments : cases) {
    const ProgramRun run = RunInspect(arguments + " 2>/dev/null");
    EXPECT_EQ(run.status, 2) << arguments;
    EXPECT_TRUE(run.lines.empty()) << arguments;
  }
  EXPECT_FALSE(std::filesystem::exists(drive.File("p.svg")));
}

TEST(InspectProgram, RefusesAPictureThatWouldReplaceTheInput) {
  TempDrive drive;
  const std::string input = drive.File("m.png");
  SampleMeasurement().WriteTo(input);
  EXPECT_EQ(RunInspect("--plot " + Quoted(input) + " " + Quoted(input) + " 2>/dev/null").status, 2);
  EXPECT_EQ(std::filesystem::file_size(input), 3'054'544u);
}

TEST(InspectProgram, HelpDescribesTheOutputAndExitsWith0) {
  const ProgramRun run = RunInspect("--help");
  EXPECT_EQ(run.status, 0);
  std::string text;
  for (const std::string& line : run.lines) text += line + "\n";
  EXPECT_NE(text.find("Usage: quorvane-inspect"), std::string::npos);
  EXPECT_NE(text.find("\"NaN\""), std::string::npos);
  EXPECT_NE(text.find("Exit status"), std::string::npos);
}

}  // namespace
}  // namespace quorvane::inspect
