// The program's fixed files (the exported picture and the scratch files) may lie in a folder
// that others can write to. Whatever is planted at their names is refused, never followed,
// never waited for.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/files/own_file.h"
#include "platform/io_result.h"
#include "support/own_file_openers.h"
#include "support/record_builder.h"
#include "support/temp_drive.h"

namespace quorvane::platform {
namespace {

namespace fs = std::filesystem;
using testing::FailureCode;
using testing::FileOpener;
using testing::ReadFileBytes;
using testing::TempDrive;

// Turns a hang into a failing test instead of a stuck run.
class HangGuard {
 public:
  HangGuard() { ::alarm(20); }
  ~HangGuard() { ::alarm(0); }
};

// A second hard link is refused alike on every system (file_contract_test.cpp).
enum class Planted { kLinkToFile, kDanglingLink, kNamedPipe };

TEST(FixedFiles, WhatIsPlantedAtTheirNamesIsRefusedAsAccessDenied) {
  const HangGuard guard;
  for (const FileOpener& opener : testing::FileOpeners()) {
    if (opener.rule != FileOpener::Rule::kOwnFile) continue;
    for (const Planted planted :
         {Planted::kLinkToFile, Planted::kDanglingLink, Planted::kNamedPipe}) {
      SCOPED_TRACE(std::string(opener.name) + ", case " +
                   std::to_string(static_cast<int>(planted)));
      TempDrive drive(TempDrive::Folders::kNone);
      const std::string victim = drive.File("victim");
      const std::vector<std::uint8_t> kept{'k', 'e', 'p', 't'};
      testing::WriteFileBytes(victim, kept);
      const std::string name = drive.File("N.txt");
      switch (planted) {
        case Planted::kLinkToFile:
          fs::create_symlink(victim, name);
          break;
        case Planted::kDanglingLink:
          fs::create_symlink(drive.File("made-through-link"), name);
          break;
        case Planted::kNamedPipe:
          ASSERT_EQ(::mkfifo(name.c_str(), 0600), 0);
          break;
      }
      EXPECT_EQ(FailureCode([&](IoResult& io) { opener.open(name, io); }), 5);
      EXPECT_EQ(ReadFileBytes(victim), kept);
      EXPECT_FALSE(fs::exists(drive.File("made-through-link")));
    }
  }
}

TEST(FixedFiles, AFileOfTheirOwnIsWrittenOverEndedAndReadWhole) {
  TempDrive drive(TempDrive::Folders::kNone);
  const std::string name = drive.File("D.txt");
  testing::WriteFileBytes(name, std::vector<std::uint8_t>(100, 'x'));
  const std::vector<std::uint8_t> written{'1', '0', '0', ' ', '2', '\r', '\n'};
  {
    OpenedFile created = CreateOwnFile(name);
    ASSERT_TRUE(created.file.IsOpen()) << created.error;
    ASSERT_EQ(WriteFully(created.file, written).error, 0);
    EXPECT_EQ(EndOwnFileHere(created.file), 0);
  }
  EXPECT_EQ(ReadFileBytes(name), written);
  std::string read = "what an earlier file left";
  const OwnFileContents contents = ReadOwnFile(name, 1 << 20, BeyondLimit::kNothing, read);
  EXPECT_EQ(contents.error, 0);
  EXPECT_FALSE(contents.beyond_limit);
  EXPECT_EQ(read, "100 2\r\n");
}

// A file longer than the bound is refused unread, or cut at the bound, as the caller asks; a
// file exactly as long as the bound is read whole either way.
TEST(FixedFiles, AFileBeyondTheLimitIsRefusedOrCutAsAsked) {
  TempDrive drive(TempDrive::Folders::kNone);
  const std::string name = drive.File("Dnorm.txt");
  testing::WriteFileBytes(name, {'0', '1', '2', '3', '4', '5', '6', '7'});
  struct Case {
    std::size_t limit;
    BeyondLimit beyond;
    bool beyond_limit;
    std::string read;
  };
  for (const Case& row : {Case{8, BeyondLimit::kNothing, false, "01234567"},
                          Case{8, BeyondLimit::kFirstPart, false, "01234567"},
                          Case{7, BeyondLimit::kFirstPart, true, "0123456"},
                          Case{0, BeyondLimit::kFirstPart, true, ""}}) {
    SCOPED_TRACE(row.limit);
    std::string read;
    const OwnFileContents contents = ReadOwnFile(name, row.limit, row.beyond, read);
    EXPECT_EQ(contents.error, 0);
    EXPECT_EQ(contents.beyond_limit, row.beyond_limit);
    EXPECT_EQ(read, row.read);
  }
  std::string read;
  const OwnFileContents refused = ReadOwnFile(name, 7, BeyondLimit::kNothing, read);
  EXPECT_EQ(refused.error, 0);
  EXPECT_TRUE(refused.beyond_limit);
}

}  // namespace
}  // namespace quorvane::platform
