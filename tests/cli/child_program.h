#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

namespace quorvane::cli {

// How a program started by ChildProgram is set up.
struct ChildSetup {
  std::string standard_output = "/dev/null";  // a file to write to
  std::string standard_error = "/dev/null";
  // Standard output is a pipe whose reading end is already closed, as after `| head -c10`.
  bool output_pipe_closed = false;
  // Standard output is a pipe that the test reads through OutputPipe().
  bool output_pipe = false;
  // Runs as the unprivileged user "nobody" when started as root, so that permissions deny
  // as they would for a lab user.
  bool unprivileged = false;
  std::string working_folder;
};

// quorvane-convert as a child process that a test can signal and wait for.
class ChildProgram {
 public:
  ChildProgram(const std::vector<std::string>& arguments, const ChildSetup& setup);
  ~ChildProgram();
  ChildProgram(const ChildProgram&) = delete;
  ChildProgram& operator=(const ChildProgram&) = delete;

  pid_t Pid() const { return pid_; }
  // The reading end of the output pipe, when the setup asked for one.
  int OutputPipe() const { return output_pipe_; }
  void Signal(int signal_number) const;
  // Stops the program with SIGSTOP and returns once it is held, so that nothing it does
  // afterwards can be under way.
  void Hold() const;
  // The exit status, or 1000 + the signal's number when a signal ended the program.
  int Wait();

 private:
  pid_t pid_ = -1;
  int status_ = -1;
  int output_pipe_ = -1;
};

// Runs `work` in a forked child, as "nobody" when the test runs as root, and returns what it
// wrote to the given descriptor. The child's own failures show up as an empty result.
std::string RunUnprivileged(const std::function<void(int output_fd)>& work);

// Lets every user read, write and enter `path`, as an unprivileged child needs.
void OpenToEveryone(const std::string& path);

}  // namespace quorvane::cli
