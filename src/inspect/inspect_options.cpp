/*
 * Turns the argument list into InspectOptions, or into an answer that ends the run early. The
 * frame and parser deal with the general options first; only when they give no answer are the
 * files taken over and the rules between options checked. Those checks throw UsageError, which is
 * caught here and becomes the wrong-usage answer, so the caller has one field to look at.
 */
#include "inspect/inspect_options.h"

#include "command_line/option_parser.h"
#include "inspect/export_file.h"
#include "inspect/inspect_errors.h"
#include "inspect/plot_format.h"
#include "platform/files/file_identity.h"

namespace quorvane::inspect {
namespace {

// The help text, around the lines of --plot, which a build without plots replaces.
constexpr const char* kUsageBeforePlot = R"(Usage: quorvane-inspect [OPTION]... FILE...
Show what measurement files and converted .vxq files hold, without changing them.

Files are opened for reading only; nothing is written next to them or into the ZOKA
folders. A file of exactly 3,564,928 bytes is a converted record; any other file of at
least 3,054,544 bytes is a measurement file, of which the first record is shown.

Standard output gets one JSON object per FILE, on one line, in the order given. Keys
named as in the record keep that name: x1, x2, y1, y2, L1, L2, F1, F2, PictureSize,
CommaList, ShortText1..ShortText6, Mode, SubMode, YesNoFlag, LineCount, Lines, and for
a converted record SystemName1..3, ComputerName1..3, UserName1..3, LanguageId,
Date1..Date3, NormFactor and UnscaledLines. The other keys are lower case: file, kind
("measurement" or "converted", null when the file could not be read), error (why the
file could not be read, or null), language_id_hex, each line's text, position and
intensity, and each date's day (day 0 is 1899-12-30) and iso ("YYYY-MM-DD").
Texts are decoded from the ANSI code page of the user's locale to UTF-8. A line's
position and intensity are null unless it holds exactly two decimal numbers separated
by blanks. Numbers are written in the shortest form that reads back as the same value;
a value that is not a number or infinite is null.

Options:
  -h, --help            show this help and exit
      --version         show the version and exit
)";
// HelpText joins the pieces without separators, so each one must end with a line break.
constexpr const char* kPlotUsage =
    R"(      --plot PICTURE    draw the spectrum of the one FILE as PICTURE, an SVG or PNG
                        image by its extension (.svg, .png); a converted record shows
                        its normalised and its unscaled spectrum in two panels; may be
                        given more than once
)";
constexpr const char* kNoPlotUsage =
    R"(      --plot PICTURE    not in this build, which has no plots (exit status 2)
)";
constexpr const char* kUsageAfterPlot =
    R"(      --export OUT      write the spectrum of the one FILE as OUT: .csv gives the
                        columns position,intensity (and unscaled_intensity for a
                        converted record) with a header row; .jdx gives a
                        JCAMP-DX 5.01 file; may be given more than once
      --no-json         print no JSON, only write the files asked for
      --                end of options: every later argument is a FILE

Lines that do not hold two numbers are left out of plots and exports. Pictures and
exports are written before the JSON and replace an existing file only once complete.

Exit status:
  0  every FILE was read and every picture and export written
  1  a FILE could not be read, or a picture or export could not be written
  2  wrong usage
)";

constexpr const char* kNoPlots = "this build has no plots: --plot is not available";

// Equal spelling is enough and needs no look at the disk. Otherwise both paths must have an
// identity and these must agree, so a path without one matches only its own spelling.
bool SameFile(const std::string& a, const std::string& b) {
  if (a == b) return true;
  const auto identity = platform::IdentityOf(a);
  return identity && identity == platform::IdentityOf(b);
}

void CheckOutputs(const InspectOptions& options) {
  // One list of exports followed by plots, so that the clash checks below also compare a picture
  // with an export.
  std::vector<std::string> outputs = options.exports;
  for (const std::string& plot : options.plots) {
    // The format found is dropped; only whether the name has a known ending counts here.
    PlotFormat format = PlotFormat::kSvg;
    if (!PlotFormatOf(plot, format)) {
      throw UsageError("the plot's name must end in .svg or .png: '" + plot + "'");
    }
    outputs.push_back(plot);
  }
  for (const std::string& file : options.exports) {
    ExportFormat format = ExportFormat::kCsv;
    if (!ExportFormatOf(file, format)) {
      throw UsageError("the export's name must end in .csv or .jdx: '" + file + "'");
    }
  }
  // Without outputs, the JSON is the only result left. Switching it off too is refused, while with
  // JSON on the number of FILEs is not limited.
  if (outputs.empty()) {
    if (!options.json)
      throw UsageError("--no-json leaves nothing to do without --plot or --export");
    return;
  }
  // CheckOptions has already refused an empty list, so this catches two or more. It also makes
  // files.front() below valid.
  if (options.files.size() != 1) throw UsageError("--plot and --export take exactly one FILE");
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    if (SameFile(outputs[i], options.files.front())) {
      throw UsageError("'" + outputs[i] + "' would replace the file it shows");
    }
    // Starting at i + 1 compares each pair once and no output with itself: three outputs give the
    // pairs 0-1, 0-2 and 1-2.
    for (std::size_t j = i + 1; j < outputs.size(); ++j) {
      if (SameFile(outputs[i], outputs[j])) {
        throw UsageError("'" + outputs[i] + "' is named twice");
      }
    }
  }
}

std::string HelpText(bool can_plot) {
  // The std::string in the middle makes both + signs join strings; two plain character pointers
  // cannot be added.
  return kUsageBeforePlot + std::string(can_plot ? kPlotUsage : kNoPlotUsage) + kUsageAfterPlot;
}

// The options of a line that the parser took; throws UsageError for one that asks for what
// cannot be done.
void CheckOptions(InspectOptions& options, bool no_json, bool can_plot) {
  // Comes first, so a build without plots gives this reason even when the FILE is missing or the
  // picture's name is wrong.
  if (!options.plots.empty() && !can_plot) throw UsageError(kNoPlots);
  // Must be set before CheckOutputs, which reads it to tell whether anything is left to do.
  options.json = !no_json;
  if (options.files.empty()) throw UsageError("no FILE given");
  CheckOutputs(options);
}

}  // namespace

InspectOptions ParseInspectOptions(const std::vector<std::string>& arguments, bool can_plot) {
  InspectOptions options;
  bool no_json = false;
  command_line::ProgramFrame frame("quorvane-inspect", HelpText(can_plot));
  command_line::OptionParser parser;
  frame.AddOptions(parser);
  // Taken in every build, so that CheckOptions can refuse it with the text of kNoPlots.
  parser.AddValues({"plot"}, options.plots);
  parser.AddValues({"export"}, options.exports);
  parser.AddSwitch({"no-json"}, no_json);

  options.answer = frame.AnswerAfterParsing(parser.Parse(arguments), parser);
  // Returning before the checks keeps a request for help from failing because no FILE was given.
  if (options.answer) return options;
  options.files = parser.Arguments();
  try {
    CheckOptions(options, no_json, can_plot);
  } catch (const UsageError& mistake) {
    // The options read so far stay filled in, so a caller must look at `answer` before using them.
    options.answer = frame.WrongUsage(mistake.Message());
  }
  return options;
}

}  // namespace quorvane::inspect
