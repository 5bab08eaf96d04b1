// Ctrl+C on Windows ends a batch as SIGINT does elsewhere: it is only noted, for the batch to
// stop after the file at hand, and the run's exit status is 130. A program of its own, since
// the note cannot be taken back.
#include <gtest/gtest.h>
#include <windows.h>

#include "cli/batch_signals.h"

namespace quorvane::cli {
namespace {

// Waits up to ten seconds for the system's handler thread to deliver the event.
bool StopArrives() {
  for (int tries = 0; tries < 500; ++tries) {
    if (StopRequested()) return true;
    Sleep(20);
  }
  return false;
}

TEST(Win32Interrupt, CtrlCIsNotedAndEndsTheRunWithStatus130) {
  // A console of the test's own, shared with nobody, to send the event to.
  FreeConsole();
  if (!AllocConsole()) GTEST_SKIP() << "no console could be made: " << GetLastError();
  // As when started in a new process group, where Ctrl+C starts out ignored.
  SetConsoleCtrlHandler(nullptr, TRUE);

  InstallBatchSignalHandlers();
  EXPECT_FALSE(StopRequested());
  ASSERT_TRUE(GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0)) << GetLastError();
  ASSERT_TRUE(StopArrives());
  EXPECT_EQ(StoppedExitStatus(), 130);
}

}  // namespace
}  // namespace quorvane::cli
