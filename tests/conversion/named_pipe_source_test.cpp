// A named pipe in a folder, which only POSIX systems have, chosen as the file to convert.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "conversion/conversion_context.h"
#include "conversion/process_spectrum_file.h"
#include "support/recording_view.h"
#include "support/temp_drive.h"
#include "support/test_context.h"

namespace quorvane::conversion {
namespace {

TEST(LoadAndDisplayOfANamedPipe, IsRefusedWithoutWaitingForAWriter) {
  const testing::TempDrive drive;
  ConversionContext context = testing::TestContext(drive.Root());
  testing::RecordingView view;
  const std::string pipe = drive.File("pipe.dat");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  context.State().SourcePath.Assign(pipe);
  EXPECT_FALSE(LoadAndDisplay(context, view));
  EXPECT_EQ(view.messages, std::vector<std::string>{"Too old file"});
}

}  // namespace
}  // namespace quorvane::conversion
