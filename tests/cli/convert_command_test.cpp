#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "cli_runner.h"
#include "support/record_builder.h"
#include "support/temp_drive.h"

namespace quorvane::cli {
namespace {

using testing::MeasurementRecordBuilder;
using testing::TempDrive;

TEST(ConvertCommand, ConvertsAndSavesEachFileAndReportsItAsJson) {
  TempDrive drive;
  const std::string good = drive.File("good.dat");
  GoodRecord().WriteTo(good);
  const RunResult run =
      RunProgram("--json " + Quoted(good) + " 2>" + Quoted(drive.File("errors.txt")),
                 "USERNAME=anna COMPUTERNAME=LAB-PC-7 OS=Windows_NT LC_ALL=C");
  EXPECT_EQ(run.status, 0);
  ASSERT_EQ(run.lines.size(), 1u);
  const std::string& json = run.lines[0];
  EXPECT_NE(json.find("\"source\":\"" + good + "\""), std::string::npos) << json;
  EXPECT_NE(json.find("\"target\":\"" + good + ".vxq\""), std::string::npos) << json;
  EXPECT_NE(json.find("\"saved\":true"), std::string::npos) << json;
  EXPECT_NE(json.find("\"Edit12\":\"1\""), std::string::npos) << json;
  EXPECT_NE(json.find("\"StaticText8\":\" NAI\""), std::string::npos) << json;
  EXPECT_NE(json.find("\"messages\":[\"Saved in the same directory\"]"), std::string::npos) << json;
  EXPECT_NE(json.find("\"error\":null"), std::string::npos) << json;
  EXPECT_EQ(std::filesystem::file_size(good + ".vxq"), 3'564'928u);
}

TEST(ConvertCommand, ABadFileAmongGoodOnesFailsTheRunButNotTheOthers) {
  TempDrive drive;
  GoodRecord().WriteTo(drive.File("a.dat"));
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
  EXPECT_NE(run.lines[1].find("\"target\":null,\"saved\":false,\"fields\":{},"
                              "\"messages\":[\"Too old file\"],\"error\":null"),
            std::string::npos)
      << run.lines[1];
  EXPECT_NE(run.lines[2].find("\"error\":\"Floating point division by zero\""), std::string::npos)
      << run.lines[2];
  EXPECT_NE(run.lines[2].find("\"saved\":false"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(drive.File("a.dat.vxq")));
  EXPECT_TRUE(std::filesystem::exists(drive.File("b.dat.vxq")));
  EXPECT_FALSE(std::filesystem::exists(drive.File("short.dat.vxq")));
  EXPECT_FALSE(std::filesystem::exists(drive.File("zero.dat.vxq")));
}

TEST(ConvertCommand, MessagesGoToStandardErrorPrefixedWithTheFileName) {
  TempDrive drive;
  const std::string missing = drive.File("missing.dat");
  const std::string errors = drive.File("errors.txt");
  const RunResult run = RunProgram(Quoted(missing) + " 2>" + Quoted(errors));
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(run.lines.empty());
  const auto bytes = testing::ReadFileBytes(errors);
  const std::string text(bytes.begin(), bytes.end());
  EXPECT_NE(text.find(missing + ": File not open\n"), std::string::npos) << text;
}

TEST(ConvertCommand, WrongUsageExitsWith2) {
  EXPECT_EQ(RunProgram("2>/dev/null").status, 2);
  EXPECT_EQ(RunProgram("--bogus x 2>/dev/null").status, 2);
  const RunResult help = RunProgram("--help");
  EXPECT_EQ(help.status, 0);
  ASSERT_FALSE(help.lines.empty());
  EXPECT_NE(help.lines[0].find("Usage: quorvane-convert"), std::string::npos);
}

}  // namespace
}  // namespace quorvane::cli

namespace quorvane::cli {
namespace {

TEST(ConvertCommand, WithoutTheZokaFolderTheExportIsReportedAndThePictureLoadRaises) {
  testing::TempDrive drive(testing::TempDrive::Folders::kNone);
  GoodRecord().WriteTo(drive.File("a.dat"));
  const RunResult run = RunProgram("--json " + Quoted(drive.File("a.dat")) + " 2>/dev/null");
  EXPECT_EQ(run.status, 1);
  ASSERT_EQ(run.lines.size(), 1u);
  EXPECT_NE(run.lines[0].find("\"messages\":[\"On opening C:\\\\ZOKA\\\\xxxx.BMP Path not found\","
                              "\"On reading C:\\\\ZOKA\\\\xxxx.BMP File not open\","
                              "\"On closing C:\\\\ZOKA\\\\xxxx.BMP File not open\"],"
                              "\"error\":\"Cannot open file \\\"C:\\\\ZOKA\\\\xxxx.BMP\\\". The "
                              "system cannot find the path specified\"}"),
            std::string::npos)
      << run.lines[0];
}

}  // namespace
}  // namespace quorvane::cli
