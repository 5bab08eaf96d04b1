// quorvane-make-sample FILE: writes a sample measurement file to try the programs on.
#include <QGuiApplication>
#include <cstdio>
#include <string>
#include <vector>

#include "command_line/option_parser.h"
#include "platform/process/argument_bytes.h"
#include "quorvane_version.h"
#include "sample/sample_record.h"

namespace {

constexpr const char* kProgram = "quorvane-make-sample";

constexpr const char* kHelp =
    "Usage: quorvane-make-sample FILE\n"
    "Write a sample measurement file: the Raman spectrum of a polystyrene film with a chart\n"
    "of it as the picture, and plausible acquisition parameters and texts.\n"
    "\n"
    "Options:\n"
    "  -h, --help     display this help and exit\n"
    "      --version  output version information and exit\n"
    "\n"
    "Exit status:\n"
    "  0  the file was written, or help or version information was shown\n"
    "  1  the file could not be written\n"
    "  2  the command line was not understood\n";

int WrongUsage(const std::string& reason) {
  std::fprintf(stderr, "%s: %s\nTry '%s --help'.\n", kProgram, reason.c_str(), kProgram);
  return 2;
}

}  // namespace

int main(int argc, char* argv[]) {
  const std::vector<std::string> arguments = quorvane::platform::ProgramArguments(argc, argv);
  bool help = false;
  bool version = false;
  quorvane::command_line::OptionParser parser;
  parser.AddSwitch({"h", "help"}, help);
  parser.AddSwitch({"version"}, version);
  if (!parser.Parse(arguments)) return WrongUsage(parser.UsageErrorLine(arguments));
  if (help) {
    std::fputs(kHelp, stdout);
    return 0;
  }
  if (version) {
    std::printf("%s %s\n", kProgram, QUORVANE_VERSION);
    return 0;
  }
  const std::vector<std::string>& files = parser.Arguments();
  if (files.empty()) return WrongUsage("no FILE given");
  if (files.size() > 1) return WrongUsage("unexpected argument '" + files[1] + "'");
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
