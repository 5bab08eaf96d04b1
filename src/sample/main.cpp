// quorvane-make-sample FILE: writes a sample measurement file to try the programs on.
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QGuiApplication>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/argument_bytes.h"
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
  namespace platform = quorvane::platform;
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  QCommandLineParser parser;
  const QCommandLineOption help(QStringList{"h", "help"});
  const QCommandLineOption version("version");
  parser.addOptions({help, version});
  if (!parser.parse(platform::ParserArguments(kProgram, arguments))) {
    return WrongUsage(platform::ParserErrorLine(parser, arguments));
  }
  if (parser.isSet(help)) {
    std::fputs(kHelp, stdout);
    return 0;
  }
  if (parser.isSet(version)) {
    std::printf("%s %s\n", kProgram, QUORVANE_VERSION);
    return 0;
  }
  const QStringList files = parser.positionalArguments();
  if (files.isEmpty()) return WrongUsage("no FILE given");
  if (files.size() > 1) {
    return WrongUsage("unexpected argument '" + platform::ToArgumentBytes(files[1]) + "'");
  }
  const std::string file = platform::ToArgumentBytes(files[0]);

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
