/*
 * Decides from the command line whether the window opens at all, and with which file. The frame's
 * options and Qt's are registered first, then the arguments are parsed once, and the outcome is
 * either an answer to print with an exit status or a request with an optional file.
 */
#include "ui/qt/command_line.h"

#include <string_view>

#include "command_line/option_parser.h"
#include "command_line/program_frame.h"

namespace quorvane::ui {
namespace {

constexpr std::string_view kProgram = "quorvane";

// The help, around the lines of the options that every program takes.
constexpr std::string_view kHelpBeforeOptions =
    "Usage: quorvane [OPTION]... [FILE]\n"
    "Convert old-layout spectrum measurement files into the new layout, in a window.\n"
    "\n"
    "With FILE, the window opens and converts FILE at start-up, as File > Open does.\n"
    "\n"
    "Options:\n";
constexpr std::string_view kHelpAfterOptions =
    "\n"
    "Exit status:\n"
    "  0  the window was closed, or help or version information was shown\n"
    "  2  the command line was not understood\n";

// Qt's own options, which the application object takes out of the command line.
void AddQtOptions(command_line::OptionParser& parser, std::vector<std::string>& values,
                  bool& is_set) {
  for (const char* name : {"platform", "platformpluginpath", "platformtheme", "plugin", "display",
                           "geometry", "qwindowgeometry", "qwindowicon", "qwindowtitle", "title",
                           "style", "stylesheet", "session"}) {
    // The values are taken in so that they are not mistaken for FILE: in "-style fusion a.dat",
    // "fusion" belongs to -style and "a.dat" is the file. Without this entry the parser would not
    // know that -style takes a value.
    parser.AddValues({name}, values);
  }
  for (const char* name : {"reverse", "widgetcount", "nograb", "dograb", "sync"}) {
    parser.AddSwitch({name}, is_set);
  }
}

}  // namespace

StartRequest ReadCommandLine(const std::vector<std::string>& arguments, std::ostream& out,
                             std::ostream& error) {
  command_line::ProgramFrame frame(kProgram, std::string(kHelpBeforeOptions) +
                                                 std::string(command_line::kFrameOptionsHelp) +
                                                 std::string(kHelpAfterOptions));
  command_line::OptionParser parser;
  // As Qt reads them: "-platform" is one option, not the letters p, l, a, ...
  parser.ReadSingleDashWordsAsNames();
  frame.AddOptions(parser);
  // Qt's values and switches are collected here only to get them out of the way; they are dropped
  // on return.
  std::vector<std::string> qt_values;
  bool qt_switch = false;
  AddQtOptions(parser, qt_values, qt_switch);

  StartRequest request;
  auto answer = frame.AnswerAfterParsing(parser.Parse(arguments), parser);
  const std::vector<std::string>& files = parser.Arguments();
  // An answer from parsing comes first, so the count of files is checked only when there is none.
  // With "a.dat b.dat" the message names "b.dat", the first argument too many.
  if (!answer && files.size() > 1) {
    answer = frame.WrongUsage("unexpected argument '" + files.at(1) + "'");
  }
  if (answer) {
    (answer->ToStandardError() ? error : out) << answer->text;
    // Setting the status tells the caller not to open the window; `file` stays empty in this case.
    request.exit_status = answer->ExitStatus();
    return request;
  }
  // Without a FILE the request stays empty in both fields, and the window simply opens.
  if (!files.empty()) request.file = files.front();
  return request;
}

}  // namespace quorvane::ui
