#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "support/program_runner.h"

namespace quorvane::testing {

// Where CI is set (and not empty), every tool the tests use is there: CI installs them all
// (scripts/install-dependencies.sh), as it has the BMP corpus.
inline bool InContinuousIntegration() {
  const char* ci = std::getenv("CI");
  return ci != nullptr && *ci != '\0';
}

// Whether the shell finds `tool`.
inline bool ToolInstalled(const std::string& tool) {
  return RunCommandLine("command -v " + tool + " >/dev/null").status == 0;
}

// Whether strace is installed and may trace a program here (a container may forbid it).
inline bool StraceRuns() {
  return RunCommandLine("strace -f -o /dev/null true >/dev/null 2>&1 && echo yes").lines ==
         std::vector<std::string>{"yes"};
}

}  // namespace quorvane::testing

// In a test or its SetUp: when `available` is false, the test fails where CI is set and is
// skipped elsewhere, naming what it needs either way, so that no test vanishes unseen.
#define QUORVANE_REQUIRE_TOOL(available, what)                                                    \
  do {                                                                                            \
    if (!(available)) {                                                                           \
      if (::quorvane::testing::InContinuousIntegration()) {                                       \
        FAIL() << "needs " << (what) << ", which CI must have (scripts/install-dependencies.sh)"; \
      }                                                                                           \
      GTEST_SKIP() << "needs " << (what) << " (scripts/install-dependencies.sh installs it)";     \
    }                                                                                             \
  } while (false)
