// quorvane-make-sample FILE: writes a sample measurement file to try the programs on.
#include <QGuiApplication>
#include <cstdio>
#include <string>

#include "sample/sample_record.h"

namespace {

constexpr const char* kUsage =
    "Usage: quorvane-make-sample FILE\n"
    "Write a sample measurement file: the Raman spectrum of a polystyrene film with a chart\n"
    "of it as the picture, and plausible acquisition parameters and texts.\n";

}  // namespace

int main(int argc, char* argv[]) {
  if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (argc != 2 || argv[1][0] == '-') {
    std::fputs(kUsage, stderr);
    return 2;
  }
  // The chart's texts need a GUI application; it never shows a window.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  const std::string error = quorvane::sample::WriteSampleMeasurementFile(argv[1]);
  if (!error.empty()) {
    std::fprintf(stderr, "quorvane-make-sample: %s: %s\n", argv[1], error.c_str());
    return 1;
  }
  return 0;
}
