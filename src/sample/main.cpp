// quorvane-make-sample FILE: writes a sample measurement file to try the programs on.
#include <QGuiApplication>
#include <cstdio>
#include <string>
#include <vector>

#include "command_line/option_parser.h"
#include "command_line/program_frame.h"
#include "platform/process/argument_bytes.h"
#include "sample/sample_record.h"

namespace {

// The help text below spells the name out again, so a new name has to be entered in both.
constexpr const char* kProgram = "quorvane-make-sample";

// The help, around the lines of the options that every program takes.
constexpr const char* kHelpBeforeOptions =
    "Usage: quorvane-make-sample FILE\n"
    "Write a sample measurement file: the Raman spectrum of a polystyrene film with a chart\n"
    "of it as the picture, and plausible acquisition parameters and texts.\n"
    "\n"
    "Options:\n";
constexpr const char* kHelpAfterOptions =
    "\n"
    "Exit status:\n"
    "  0  the file was written, or help or version information was shown\n"
    "  1  the file could not be written\n"
    "  2  the command line was not understood\n";

// Writes the frame's answer where it belongs; the program's exit status.
int Answer(const quorvane::command_line::FrameAnswer& answer) {
  std::fputs(answer.text.c_str(), answer.ToStandardError() ? stderr : stdout);
  return answer.ExitStatus();
}

}  // namespace

int main(int argc, char* argv[]) {
  const std::vector<std::string> arguments = quorvane::platform::ProgramArguments(argc, argv);
  quorvane::command_line::ProgramFrame frame(
      kProgram,
      kHelpBeforeOptions + std::string(quorvane::command_line::kFrameOptionsHelp) +
          kHelpAfterOptions,
      quorvane::command_line::ProgramFrame::VersionLines::kNameAndVersionOnly);
  quorvane::command_line::OptionParser parser;
  frame.AddOptions(parser);
  if (const auto answer = frame.AnswerAfterParsing(parser.Parse(arguments), parser)) {
    return Answer(*answer);
  }
  const std::vector<std::string>& files = parser.Arguments();
  if (files.empty()) return Answer(frame.WrongUsage("no FILE given"));
  if (files.size() > 1) return Answer(frame.WrongUsage("unexpected argument '" + files[1] + "'"));
  const std::string file = files[0];

  // The chart's texts need a GUI application; it never shows a window.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  const std::string error = quorvane::sample::WriteSampleMeasurementFile(file);
  if (!error.empty()) {
    std::fprintf(stderr, "%s: %s: %s\n", kProgram, file.c_str(), error.c_str());
    return 1;
  }
  return 0;
}
