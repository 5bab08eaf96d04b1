/*
 * Starts the program: the broken-pipe signal is dealt with before anything can be written, and the
 * result of RunInspect becomes the exit status.
 */
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "inspect/inspect_command.h"
#include "inspect/standard_output.h"
#include "platform/argument_bytes.h"
#include "platform/signal_handling.h"

int main(int argc, char** argv) {
  quorvane::platform::IgnoreBrokenPipeSignal();
  const std::vector<std::string> arguments = quorvane::platform::ProgramArguments(argc, argv);
  quorvane::inspect::StandardOutput out(STDOUT_FILENO);
  return quorvane::inspect::RunInspect(arguments, out, std::cerr);
}
