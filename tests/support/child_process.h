#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace quorvane::testing {

// Runs `body` in a forked child process and returns the child's wait status: the exit
// status is what `body` returns, unless a signal ended the child first. The child never
// returns into the test program.
inline int RunInChild(const std::function<int()>& body) {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(body());
  int status = -1;
  if (child > 0) ::waitpid(child, &status, 0);
  return status;
}

}  // namespace quorvane::testing
