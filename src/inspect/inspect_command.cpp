#include "inspect/inspect_command.h"

#include <exception>
#include <filesystem>
#include <optional>

#include "inspect/plot_file.h"
#include "inspect/plot_model.h"
#include "inspect/record_file.h"
#include "inspect/record_json.h"

namespace quorvane::inspect {
namespace {

constexpr int kAllRead = 0;
constexpr int kSomeNotRead = 1;
constexpr int kWrongUsage = 2;

struct Options {
  bool help = false;
  std::optional<std::string> plot;
  std::vector<std::string> files;
};

// Returns the problem with the arguments, or an empty text.
std::string ParseArguments(const std::vector<std::string>& arguments, Options& options) {
  bool only_files = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (only_files || argument.empty() || argument[0] != '-' || argument == "-") {
      options.files.push_back(argument);
    } else if (argument == "--") {
      only_files = true;
    } else if (argument == "--help" || argument == "-h") {
      options.help = true;
    } else if (argument == "--plot" || argument.starts_with("--plot=")) {
      if (options.plot) return "--plot is given twice";
      if (argument == "--plot") {
        if (++i == arguments.size()) return "--plot needs the name of the picture to write";
        options.plot = arguments[i];
      } else {
        options.plot = argument.substr(7);
      }
    } else {
      return "Unknown option " + argument;
    }
  }
  if (options.help) return {};
  if (options.files.empty()) return "No file given";
  if (!options.plot) return {};
  PlotFormat format = PlotFormat::kSvg;
  if (!PlotFormatOf(*options.plot, format)) return "The picture's name must end in .svg or .png";
  if (options.files.size() != 1) return "--plot draws one file only";
  std::error_code ignored;
  if (std::filesystem::equivalent(*options.plot, options.files.front(), ignored)) {
    return "The picture would replace the file it shows";
  }
  return {};
}

}  // namespace

std::string UsageText() {
  return R"(Usage: quorvane-inspect [--plot PICTURE.svg|PICTURE.png] FILE...

Shows what a measurement file or a converted .vxq file holds, without changing anything:
files are opened for reading only, and nothing is written next to them or into the ZOKA
folders. A file of exactly 3,564,928 bytes is a converted record; any other file of at
least 3,054,544 bytes is a measurement file, of which the first record is shown.

Standard output gets one JSON object per file, on one line, in the order given:
  file, kind ("measurement" or "converted", null when the file could not be read),
  x1, x2, y1, y2, L1, L2, F1, F2, PictureSize, CommaList, ShortText1..ShortText6,
  Mode, SubMode, YesNoFlag, LineCount, Lines, and for a converted record also
  SystemName, ComputerName, UserName (each a list of its three copies), LanguageId,
  LanguageIdHex, Date1..Date3 ({"day": day number, "iso": "YYYY-MM-DD" or null},
  day 0 is 1899-12-30), NormFactor and UnscaledLines; last "error", the reason the file
  could not be read, or null.
Texts are decoded from the ANSI code page of the user's locale to UTF-8. Lines lists the
entries 1 to LineCount (none when LineCount is 0 or less, at most 10,000), each as
{"text", "position", "intensity"}; position and intensity are null unless the line holds
exactly two decimal numbers ("100 2.5", "1.5e3  -2") separated by blanks.
Numbers are written in the shortest form that reads back as the same value; a value that
is not a number or infinite is written as the string "NaN", "Infinity" or "-Infinity".

--plot PICTURE  also draws the spectrum of the one FILE given (intensity over position)
                as an 800 x 500 picture, SVG or PNG by the name's extension; a converted
                record shows its normalised and its unscaled spectrum. Lines that do not
                hold two numbers are left out.
--help          shows this text.

Exit status: 0 when every file was read (and the picture written), 1 when any was not,
2 for wrong usage.
)";
}

int RunInspect(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& error) {
  Options options;
  if (const std::string problem = ParseArguments(arguments, options); !problem.empty()) {
    error << "quorvane-inspect: " << problem << "\n"
          << "Try 'quorvane-inspect --help'.\n";
    return kWrongUsage;
  }
  if (options.help) {
    out << UsageText();
    return kAllRead;
  }

  int status = kAllRead;
  for (const std::string& file : options.files) {
    try {
      const RecordFile record = ReadRecordFile(file);
      out << RecordFileJson(file, record) << "\n";
      if (options.plot) {
        if (const std::string problem = WritePlot(*options.plot, PlotModelOf(file, record));
            !problem.empty()) {
          error << *options.plot << ": " << problem << "\n";
          status = kSomeNotRead;
        }
      }
    } catch (const std::exception& failure) {
      out << ErrorJson(file, failure.what()) << "\n";
      error << file << ": " << failure.what() << "\n";
      status = kSomeNotRead;
    }
  }
  out.flush();
  return status;
}

}  // namespace quorvane::inspect
