/*
 * Forks child processes for the command line tests, which run either the converter or a function
 * of the test itself. The constructor prepares arguments, identity and pipe before the fork, so
 * the child only rewires its descriptors, changes folder, drops rights and starts the program.
 * Wait collects the child and keeps its status, which the destructor consults to see whether a
 * process is left to kill.
 */
#include "child_program.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <stdexcept>

#include "support/unprivileged.h"

namespace quorvane::cli {
namespace {

void Redirect(const std::string& path, int fd) {
  const int opened = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  // The child leaves with _exit, so that exit handlers and stream buffers copied from the test do
  // not run a second time.
  if (opened < 0 || ::dup2(opened, fd) < 0) ::_exit(121);
}

}  // namespace

ChildProgram::ChildProgram(const std::vector<std::string>& arguments, const ChildSetup& setup) {
  std::vector<std::string> words{QUORVANE_CONVERT_PROGRAM};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  // The pointers refer into words, which must not grow or go away before execv.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const testing::Identity nobody = testing::Nobody();
  std::array<int, 2> pipe_ends{-1, -1};
  const bool piped = setup.output_pipe_closed || setup.output_pipe;
  if (piped && ::pipe2(pipe_ends.data(), O_CLOEXEC) != 0) {
    throw std::runtime_error("pipe failed");
  }
  pid_ = ::fork();
  if (pid_ < 0) throw std::runtime_error("fork failed");
  if (pid_ == 0) {
    // A shell starts programs with SIGPIPE at its default, whatever the test runner set.
    ::signal(SIGPIPE, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    if (piped) {
      if (::dup2(pipe_ends[1], STDOUT_FILENO) < 0) ::_exit(121);
    } else {
      Redirect(setup.standard_output, STDOUT_FILENO);
    }
    // Files are opened before the folder and the user change, so relative paths count from the
    // test's folder and its rights apply.
    Redirect(setup.standard_error, STDERR_FILENO);
    if (!setup.working_folder.empty() && ::chdir(setup.working_folder.c_str()) != 0) ::_exit(122);
    if (setup.unprivileged && !testing::DropPrivileges(nobody)) ::_exit(120);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  // A writing end left open here would keep a reader from ever seeing the end of the output.
  if (piped) ::close(pipe_ends[1]);
  if (setup.output_pipe_closed) {
    // Nobody reads: the child's first write to standard output meets a closed pipe.
    ::close(pipe_ends[0]);
  } else if (setup.output_pipe) {
    output_pipe_ = pipe_ends[0];
  }
}

ChildProgram::~ChildProgram() {
  if (pid_ > 0 && status_ < 0) {
    ::kill(pid_, SIGKILL);
    Wait();
  }
  if (output_pipe_ >= 0) ::close(output_pipe_);
}

void ChildProgram::Signal(int signal_number) const {
  ::kill(pid_, signal_number);
}

void ChildProgram::Hold() const {
  ::kill(pid_, SIGSTOP);
  int status = 0;
  while (::waitpid(pid_, &status, WUNTRACED) < 0 && errno == EINTR) {
  }
}

int ChildProgram::Wait() {
  if (status_ >= 0) return status_;
  int status = 0;
  while (::waitpid(pid_, &status, 0) < 0) {
  }
  // Exit statuses end at 255, so 1000 and up cannot clash with them: SIGKILL gives 1009.
  status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 1000 + WTERMSIG(status);
  return status_;
}

std::string RunUnprivileged(const std::function<void(int output_fd)>& work) {
  const testing::Identity nobody = testing::Nobody();
  std::array<int, 2> pipe_ends{-1, -1};
  if (::pipe2(pipe_ends.data(), O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  const pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    ::close(pipe_ends[0]);
    if (!testing::DropPrivileges(nobody)) ::_exit(120);
    work(pipe_ends[1]);
    ::_exit(0);
  }
  ::close(pipe_ends[1]);
  std::string output;
  std::array<char, 4096> buffer{};
  // Reading to the end comes before waitpid, since a child with more output than the pipe holds
  // would block and never exit.
  for (;;) {
    const ssize_t n = ::read(pipe_ends[0], buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    output.append(buffer.data(), static_cast<std::size_t>(n));
  }
  ::close(pipe_ends[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  // A failed child loses even the output it did write, so a caller cannot take a part for the
  // whole.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
  return output;
}

void OpenToEveryone(const std::string& path) {
  ::chmod(path.c_str(), 0777);
}

}  // namespace quorvane::cli
