// The conversion's files in the ZOKA folders (the exported picture and the scratch files) are
// files of the program's own: whatever else is at their names is refused with the user's
// words and left as it is, on every system.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "conversion/exported_picture_file.h"
#include "conversion/scratch_text_file.h"
#include "conversion/spare_buffers.h"
#include "conversion/untyped_file.h"
#include "platform/errors.h"
#include "platform/io_result.h"
#include "support/record_builder.h"
#include "support/temp_drive.h"

namespace quorvane::conversion {
namespace {

namespace fs = std::filesystem;
using platform::IoResult;
using testing::TempDrive;

constexpr const char* kShownAs = "C:\\ZOKA\\xxxx.BMP";

struct FixedFile {
  const char* name;
  // What the user is told when the file at `path` cannot be had; empty when it could.
  std::function<std::string(const std::string& path)> open;
  const char* refused;
};

std::string RaisedText(const std::function<void()>& open) {
  try {
    open();
  } catch (const Exception& error) {
    return error.Message();
  }
  return {};
}

const FixedFile kFixedFiles[] = {
    {"scratch file written",
     [](const std::string& path) {
       return RaisedText([&] {
         SpareBuffers spares;
         ScratchTextWriter file(path, spares);
         file.WriteLine("1");
         file.Close();
       });
     },
     "File access denied"},
    {"scratch file read",
     [](const std::string& path) {
       return RaisedText([&] {
         IoResult io;
         SpareBuffers spares;
         static_cast<void>(OpenScratchTextForReading(path, io, spares));
       });
     },
     "File access denied"},
    {"picture exported",
     [](const std::string& path) {
       IoResult io;
       UntypedFile file(io);
       file.Create(path);
       const std::int32_t code = io.Fetch();
       return code == 0 ? std::string() : EInOutError(code).Message();
     },
     "File access denied"},
    {"picture read back",
     [](const std::string& path) {
       return RaisedText([&] {
         std::vector<std::uint8_t> bytes;
         ReadExportedPicture(path, kShownAs, 1 << 20, bytes);
       });
     },
     "Cannot open file \"C:\\ZOKA\\xxxx.BMP\". Access is denied"},
    {"picture written again",
     [](const std::string& path) {
       return RaisedText(
           [&] { WriteExportedPicture(path, kShownAs, std::vector<std::uint8_t>(3)); });
     },
     "Cannot create file \"C:\\ZOKA\\xxxx.BMP\". Access is denied"},
};

// A second name of someone else's file is neither written nor read through: the picture read
// back from it would be taken for the program's.
TEST(FixedFiles, AFolderOrASecondNameOfAnotherFileIsRefusedWithTheUsersWords) {
  TempDrive drive(TempDrive::Folders::kNone);
  const std::string victim = drive.File("victim");
  const std::vector<std::uint8_t> kept{'k', 'e', 'p', 't'};
  testing::WriteFileBytes(victim, kept);
  const std::string folder = drive.File("N.txt");
  fs::create_directory(folder);
  const std::string hard_link = drive.File("xxxx.BMP");
  fs::create_hard_link(victim, hard_link);
  for (const FixedFile& file : kFixedFiles) {
    SCOPED_TRACE(file.name);
    EXPECT_EQ(file.open(folder), file.refused);
    EXPECT_EQ(file.open(hard_link), file.refused);
    EXPECT_EQ(testing::ReadFileBytes(victim), kept);
    EXPECT_TRUE(fs::is_directory(folder));
  }
  // A file of their own is had; the writers go first, so that the readers find one.
  const std::string own = drive.File("D.txt");
  for (const FixedFile& file : kFixedFiles) {
    EXPECT_EQ(file.open(own), "") << file.name;
  }
}

}  // namespace
}  // namespace quorvane::conversion
