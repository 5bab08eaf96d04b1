#include <string>
#include <vector>

#include "cli/batch_signals.h"
#include "cli/convert_command.h"
#include "environment/environ.h"
#include "platform/console/output_descriptor.h"
#include "platform/process/allocator_settings.h"
#include "platform/process/argument_bytes.h"

int main(int argc, char** argv) {
  // First of all, so that a Ctrl+C from the very start ends the run with its summary.
  quorvane::cli::InstallBatchSignalHandlers();
  quorvane::platform::KeepFreedMemoryForReuse();
  // The names stamped into converted records are those of the environment at start-up.
  quorvane::environment::EnvironStartup();
  const std::vector<std::string> arguments = quorvane::platform::ProgramArguments(argc, argv);
  quorvane::platform::OutputDescriptor out(quorvane::platform::StandardStream::kOutput);
  quorvane::platform::OutputDescriptor errors(quorvane::platform::StandardStream::kError);
  const int status = quorvane::cli::RunConvert(arguments, out, errors);
  quorvane::environment::EnvironShutdown();
  return status;
}
