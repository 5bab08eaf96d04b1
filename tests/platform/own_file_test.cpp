// The program's fixed files (the exported picture and the scratch files) may lie in a folder
// that others can write to. Whatever is planted at their names is refused, never followed,
// never waited for.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/files/binary_file.h"
#include "platform/files/text_file.h"
#include "platform/io_result.h"
#include "support/record_builder.h"
#include "support/temp_drive.h"

namespace quorvane::platform {
namespace {

namespace fs = std::filesystem;
using testing::ReadFileBytes;
using testing::TempDrive;

// Turns a hang into a failing test instead of a stuck run.
class HangGuard {
 public:
  HangGuard() { ::alarm(20); }
  ~HangGuard() { ::alarm(0); }
};

// The code an open fails with: the raised one, or the pending one.
int32_t OpenCode(const std::function<void(IoResult&)>& open) {
  IoResult io;
  try {
    open(io);
  } catch (const EInOutError& error) {
    return error.Code();
  }
  return io.Fetch();
}

struct Opener {
  const char* name;
  std::function<void(const std::string&, IoResult&)> open;
};

const Opener kOpeners[] = {
    {"text file for writing",
     [](const std::string& path, IoResult&) {
       SpareBuffers spares;
       TextWriter file(path, spares);
       file.WriteLine("1");
       file.Close();
     }},
    {"text file for reading",
     [](const std::string& path, IoResult& io) {
       SpareBuffers spares;
       static_cast<void>(OpenTextForReading(path, io, spares));
     }},
    {"byte file for writing",
     [](const std::string& path, IoResult& io) {
       BinaryFile file(io);
       file.Create(path);
       if (file.IsOpen()) file.Write(std::vector<std::uint8_t>{'x'});
     }},
};

enum class Planted { kLinkToFile, kDanglingLink, kNamedPipe, kSecondHardLink };

TEST(FixedFiles, WhatIsPlantedAtTheirNamesIsRefusedAsAccessDenied) {
  const HangGuard guard;
  for (const Opener& opener : kOpeners) {
    for (const Planted planted : {Planted::kLinkToFile, Planted::kDanglingLink, Planted::kNamedPipe,
                                  Planted::kSecondHardLink}) {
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
        case Planted::kSecondHardLink:
          fs::create_hard_link(victim, name);
          break;
      }
      EXPECT_EQ(OpenCode([&](IoResult& io) { opener.open(name, io); }), 5);
      EXPECT_EQ(ReadFileBytes(victim), kept);
      EXPECT_FALSE(fs::exists(drive.File("made-through-link")));
    }
  }
}

TEST(FixedFiles, AFileOfTheirOwnIsCreatedTruncatedAndRead) {
  TempDrive drive(TempDrive::Folders::kNone);
  const std::string name = drive.File("D.txt");
  testing::WriteFileBytes(name, std::vector<std::uint8_t>(100, 'x'));
  IoResult io;
  SpareBuffers spares;
  TextWriter file(name, spares);
  file.WriteLine("100 2");
  file.Close();
  EXPECT_EQ(ReadFileBytes(name), (std::vector<std::uint8_t>{'1', '0', '0', ' ', '2', '\r', '\n'}));
  TextReader reader = OpenTextForReading(name, io, spares);
  EXPECT_EQ(reader.ReadNumber(), 100);
  EXPECT_EQ(reader.ReadNumber(), 2);
}

TEST(FixedFiles, ReadingATextFileStopsAtItsBound) {
  TempDrive drive(TempDrive::Folders::kNone);
  const std::string name = drive.File("Dnorm.txt");
  // Blanks up to the bound, then a number that only a reader without a bound would reach.
  std::vector<std::uint8_t> bytes(kTextFileReadLimit, ' ');
  bytes.push_back('7');
  testing::WriteFileBytes(name, bytes);
  IoResult io;
  SpareBuffers spares;
  TextReader reader = OpenTextForReading(name, io, spares);
  EXPECT_EQ(reader.ReadNumber(), 0);
  EXPECT_TRUE(reader.AtEnd());
}

}  // namespace
}  // namespace quorvane::platform
