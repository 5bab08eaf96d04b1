/*
 * Checks how StandardOutput reports writes that succeed, that meet a closed pipe and that fail
 * otherwise. The fixture makes a real pipe: a test hands its write end to the stream and keeps the
 * read end to read back or to close early. After a failed write, further writes must fail too.
 */
#include "inspect/standard_output.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

#include "platform/console/output_descriptor.h"
#include "platform/console/signal_handling.h"
#include "platform/files/descriptor_io.h"

namespace quorvane::inspect {
namespace {

class StandardOutputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must come before any write: by default, writing to a pipe without a reader raises SIGPIPE
    // and ends the process instead of returning an error.
    platform::IgnoreBrokenPipeSignal();
    ASSERT_EQ(::pipe(ends_.data()), 0);
  }
  void TearDown() override {
    for (const int end : ends_) {
      if (end >= 0) ::close(end);
    }
  }
  void CloseReadEnd() {
    ::close(ends_[0]);
    ends_[0] = -1;
  }
  // The write end, for a stream that owns it from now on.
  platform::OwnedDescriptor TakeWriteEnd() {
    // Leaving -1 behind keeps TearDown from closing a descriptor that now has another owner.
    return platform::OwnedDescriptor(std::exchange(ends_[1], -1));
  }
  std::array<int, 2> ends_{-1, -1};
};

TEST_F(StandardOutputTest, WritesEverythingWhileTheReaderIsThere) {
  platform::OutputDescriptor pipe(TakeWriteEnd());
  StandardOutput out(pipe);
  EXPECT_TRUE(out.Write("{\"a\":1}\n"));
  EXPECT_TRUE(out.Write("{\"b\":2}\n"));
  std::array<char, 64> buffer{};
  // Reading after writing works in one thread because the pipe buffers these few bytes.
  const ssize_t read = ::read(ends_[0], buffer.data(), buffer.size());
  EXPECT_EQ(std::string(buffer.data(), static_cast<std::size_t>(read)), "{\"a\":1}\n{\"b\":2}\n");
  EXPECT_EQ(out.state(), StandardOutput::State::kOpen);
}

TEST_F(StandardOutputTest, AReaderThatHasGoneEndsTheOutputWithoutAFailure) {
  CloseReadEnd();
  platform::OutputDescriptor pipe(TakeWriteEnd());
  StandardOutput out(pipe);
  EXPECT_FALSE(out.Write("line\n"));
  EXPECT_EQ(out.state(), StandardOutput::State::kReaderGone);
  EXPECT_FALSE(out.Write("more\n"));
  EXPECT_EQ(out.state(), StandardOutput::State::kReaderGone);
}

TEST_F(StandardOutputTest, AnyOtherWriteFailureIsKeptWithTheSystemsWords) {
  const int full = ::open("/dev/full", O_WRONLY);
  ASSERT_GE(full, 0);
  // The extra parentheses keep this from being parsed as the declaration of a function.
  platform::OutputDescriptor device((platform::OwnedDescriptor(full)));
  StandardOutput out(device);
  EXPECT_FALSE(out.Write("line\n"));
  EXPECT_EQ(out.state(), StandardOutput::State::kFailed);
  EXPECT_EQ(out.error(), std::strerror(ENOSPC));
  EXPECT_FALSE(out.Write("more\n"));
}

}  // namespace
}  // namespace quorvane::inspect
