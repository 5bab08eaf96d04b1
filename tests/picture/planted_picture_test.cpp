// The exported picture lies in a folder others may write to: what is planted at its name is
// neither read nor written through, and a named pipe there does not stall the program.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "picture/bitmap_file.h"
#include "platform/errors.h"
#include "support/record_builder.h"
#include "support/shown_picture.h"
#include "support/temp_drive.h"

namespace quorvane::picture {
namespace {

namespace fs = std::filesystem;
using testing::TempDrive;

TEST(LoadAndResaveBitmap, ALinkOrPipeAtThePictureNameIsRefused) {
  TempDrive drive;
  const std::string path = drive.Zoka() + "/xxxx.BMP";
  const std::string victim = drive.File("victim.bmp");
  const std::vector<std::uint8_t> kept = testing::SmallBitmap(2, 2);
  testing::WriteFileBytes(victim, kept);
  for (const bool pipe : {false, true}) {
    SCOPED_TRACE(pipe ? "pipe" : "link");
    fs::remove(path);
    if (pipe) {
      ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    } else {
      fs::create_symlink(victim, path);
    }
    ::alarm(20);  // a hang ends the test program instead of the run waiting for ever
    try {
      testing::LoadAndShowExportedPicture(drive.Root());
      ADD_FAILURE() << "loaded";
    } catch (const EFOpenError& error) {
      EXPECT_EQ(error.Message(), "Cannot open file \"C:\\ZOKA\\xxxx.BMP\". Access is denied");
    }
    ::alarm(0);
    EXPECT_EQ(testing::ReadFileBytes(victim), kept);
  }
}

}  // namespace
}  // namespace quorvane::picture
