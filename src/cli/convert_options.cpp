/*
 * Builds the help text and turns the command line into a ConvertOptions. The same Help() string
 * serves ConvertHelpText() and the ProgramFrame that answers lines which convert nothing. Parsing
 * has two stages: the parser fills the options and the frame may answer at once; only without such
 * an answer are the paths taken over and checked. A caller has to look at answer first, since the
 * other fields count only when it is unset.
 */
#include "cli/convert_options.h"

#include <string>

#include "cli/system_help.h"
#include "command_line/option_parser.h"

namespace quorvane::cli {
namespace {

// The record size, suffixes and option names in these texts are written by hand, not derived from
// the parser, so a switch changed in ParseConvertOptions() needs the same change in kOptions.
constexpr const char* kUsage =
    "Usage: quorvane-convert [OPTION]... FILE|FOLDER...\n"
    "Convert old-layout Quorvane measurement files into the new layout.\n"
    "\n"
    "Each FILE is converted as the Quorvane window converts it and saved next to its source\n"
    "as FILE.vxq, or below the folder given with --output-dir. A FOLDER stands for every\n"
    "regular file below it, in sorted order, that is at least one measurement record\n"
    "(3,054,544 bytes) long, except converted records (*.vxq) and the temporary files of a\n"
    "save (*.vxq.saving-*); shorter files are left out and counted in the summary. A folder\n"
    "or file that cannot be read is reported with the system's reason, counted as failed,\n"
    "and the walk goes on.\n"
    "\n";

// After the paragraph on the ZOKA folder.
constexpr const char* kReports =
    "\n"
    "Messages and errors go to standard error, each line prefixed with the file's name. On a\n"
    "terminal a progress bar is shown on standard error (not with --json). The run ends with\n"
    "a summary line on standard error: converted, failed, skipped, and how many files of a\n"
    "folder are not measurement records when there are any, the first few of them named\n"
    "below it.\n"
    "\n";

// After the paragraph on stopping a run.
constexpr const char* kOptions =
    "\n"
    "Options:\n"
    "  -h, --help           display this help and exit\n"
    "      --version        output version information and exit\n"
    "      --json           print one JSON object per file on standard output, with the\n"
    "                       members source, target, saved, fields, messages and error;\n"
    "                       a folder's file that is not a record adds \"skipped\": true\n"
    "      --skip-existing  leave out sources whose .vxq is newer than the source\n"
    "      --quiet          do not confirm each saved file; errors and the summary are\n"
    "                       still shown\n"
    "      --no-lock        do not lock the ZOKA folder; only for a folder that no other\n"
    "                       conversion uses. Without it, a folder that cannot be locked\n"
    "                       is reported and no file is converted\n"
    "      --verbose        name in the summary every file of a folder that is not a\n"
    "                       measurement record, not only the first few\n"
    "      --keep-invalid-pictures\n"
    "                       convert a record whose stored picture is not a valid bitmap:\n"
    "                       the picture is exported as it is, and the file's line and its\n"
    "                       JSON (\"invalid_picture\": true) say so\n"
    "      --output-dir DIR\n"
    "                       save the converted records below DIR instead of next to their\n"
    "                       sources: the files of a FOLDER keep their places below it, a\n"
    "                       FILE goes into DIR itself. DIR and its folders are made when\n"
    "                       missing; nothing inside DIR is converted, and a source fails\n"
    "                       when an earlier one of the run was saved in its place\n"
    "      --               end of options: every later argument is a FILE or FOLDER\n"
    "\n"
    "Exit status:\n"
    "  0    every file was converted and saved\n"
    "  1    a file or folder failed, the ZOKA folders are missing, or a report could not\n"
    "       be written in full\n"
    "  2    wrong usage\n";

// The help as a whole: the paragraphs of this program and those of the system it runs on.
const std::string& Help() {
  // Built on the first call and kept until the process ends, so the pointer from ConvertHelpText()
  // stays good. kReports and kOptions begin with a line feed, which makes a blank line only if the
  // system's paragraph before them ends in one itself.
  static const std::string help = std::string(kUsage) + ZokaFolderHelp() + kReports +
                                  StoppingHelp() + kOptions + StoppedExitStatusHelp();
  return help;
}

}  // namespace

const char* ConvertHelpText() {
  return Help().c_str();
}

ConvertOptions ParseConvertOptions(const std::vector<std::string>& arguments) {
  ConvertOptions options;
  command_line::ProgramFrame frame("quorvane-convert", Help());
  command_line::OptionParser parser;
  // The frame's options go into the same parser as the program's own, so that one Parse() covers
  // both.
  frame.AddOptions(parser);
  // Each switch is tied to a field of options, which is declared before the parser and so outlives
  // it.
  parser.AddSwitch({"json"}, options.json);
  parser.AddSwitch({"skip-existing"}, options.skip_existing);
  parser.AddSwitch({"quiet"}, options.quiet);
  parser.AddSwitch({"no-lock"}, options.no_lock);
  parser.AddSwitch({"verbose"}, options.verbose);
  parser.AddSwitch({"keep-invalid-pictures"}, options.keep_invalid_pictures);
  // Stays nullopt when the option is not given, which tells the default place beside each source
  // from an empty name typed after --output-dir.
  parser.AddValue({"output-dir"}, options.output_dir);

  options.answer = frame.AnswerAfterParsing(parser.Parse(arguments), parser);
  // Leaves before the check for paths, so that --help alone is answered with the help and not with
  // a wrong usage for lack of a file.
  if (options.answer) return options;
  options.paths = parser.Arguments();
  // The missing path is tested first: a line holding just --output-dir '' is told about the file,
  // not about the empty folder name.
  if (options.paths.empty()) {
    options.answer = frame.WrongUsage("no file or folder given");
  } else if (options.output_dir && options.output_dir->empty()) {
    // An empty name names no folder; joined with the records' names, it would name the root.
    options.answer = frame.WrongUsage("empty folder name after '--output-dir'");
  }
  return options;
}

}  // namespace quorvane::cli
