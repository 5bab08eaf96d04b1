/*
 * Starts the tool: the arguments, the two output streams and this build's plot writer go to
 * RunInspect, whose result becomes the exit status.
 */
#include <string>
#include <vector>

#include "inspect/error_stream.h"
#include "inspect/inspect_command.h"
#include "inspect/plot_writer.h"
#include "inspect/standard_output.h"
#include "platform/console/output_descriptor.h"
#include "platform/console/signal_handling.h"
#include "platform/process/argument_bytes.h"

int main(int argc, char** argv) {
  quorvane::platform::IgnoreBrokenPipeSignal();
  const std::vector<std::string> arguments = quorvane::platform::ProgramArguments(argc, argv);
  // Each descriptor is declared before the stream built on it, since locals are destroyed in
  // reverse order.
  quorvane::platform::OutputDescriptor standard_output(quorvane::platform::StandardStream::kOutput);
  quorvane::inspect::StandardOutput out(standard_output);
  quorvane::platform::OutputDescriptor standard_error(quorvane::platform::StandardStream::kError);
  quorvane::inspect::ErrorStream errors(standard_error);
  return quorvane::inspect::RunInspect(arguments, quorvane::inspect::BuiltPlotWriter(), out,
                                       errors);
}
