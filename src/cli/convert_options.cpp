#include "cli/convert_options.h"

#include <QCommandLineParser>
#include <QStringList>

namespace quorvane::cli {
namespace {

constexpr const char* kHelp =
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
    "\n"
    "The picture is exported to the ZOKA folder ($QUORVANE_DRIVE_C/ZOKA, or $HOME/ZOKA) and\n"
    "the spectrum passes through ZOKA/TEMP. Both folders must exist: without them nothing is\n"
    "converted.\n"
    "\n"
    "Messages and errors go to standard error, each line prefixed with the file's name. On a\n"
    "terminal a progress bar is shown on standard error (not with --json). The run ends with\n"
    "a summary line on standard error: converted, failed, skipped, and how many files of a\n"
    "folder are not measurement records when there are any.\n"
    "\n"
    "Ctrl+C (SIGINT) or SIGTERM stops the run after the file at hand, which is either saved\n"
    "whole or not at all. When standard output is closed early, output stops and the\n"
    "conversion goes on.\n"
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
    "  2    wrong usage\n"
    "  130  interrupted by SIGINT\n"
    "  143  stopped by SIGTERM\n";

// Arguments are file names in whatever bytes the file system holds. Latin-1 maps each byte
// to one character and back, so no name is changed on its way through the parser.
QStringList ToParserArguments(const std::vector<std::string>& arguments) {
  QStringList list{QStringLiteral("quorvane-convert")};
  for (const std::string& argument : arguments) {
    list.append(QString::fromLatin1(argument.data(), static_cast<qsizetype>(argument.size())));
  }
  return list;
}

std::string FromParser(const QString& text) {
  const QByteArray bytes = text.toLatin1();
  return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// The parser names an unknown option without its dashes; show it as the user typed it.
std::string UnknownOptionAsGiven(const std::string& name,
                                 const std::vector<std::string>& arguments) {
  for (const std::string& argument : arguments) {
    if (argument == "--") break;
    if (argument.rfind("--", 0) == 0) {
      if (argument.substr(2, argument.find('=') - 2) == name) return "--" + name;
    } else if (argument.size() > 1 && argument[0] == '-' && name.size() == 1 &&
               argument.find(name[0], 1) != std::string::npos) {
      return "-" + name;
    }
  }
  return (name.size() == 1 ? "-" : "--") + name;
}

std::string LowerFirstWithoutFullStop(std::string text) {
  if (!text.empty() && text.back() == '.') text.pop_back();
  if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z') text[0] = static_cast<char>(text[0] + 32);
  return text;
}

}  // namespace

const char* ConvertHelpText() {
  return kHelp;
}

ConvertOptions ParseConvertOptions(const std::vector<std::string>& arguments) {
  QCommandLineParser parser;
  const QCommandLineOption help(QStringList{"h", "help"});
  const QCommandLineOption version(QStringLiteral("version"));
  const QCommandLineOption json(QStringLiteral("json"));
  const QCommandLineOption skip_existing(QStringLiteral("skip-existing"));
  const QCommandLineOption quiet(QStringLiteral("quiet"));
  const QCommandLineOption no_lock(QStringLiteral("no-lock"));
  const QCommandLineOption output_dir(QStringLiteral("output-dir"), QString(),
                                      QStringLiteral("DIR"));
  parser.addOptions({help, version, json, skip_existing, quiet, no_lock, output_dir});

  ConvertOptions options;
  if (!parser.parse(ToParserArguments(arguments))) {
    options.action = ConvertOptions::Action::kWrongUsage;
    const QStringList unknown = parser.unknownOptionNames();
    options.usage_error =
        unknown.isEmpty() ? LowerFirstWithoutFullStop(FromParser(parser.errorText()))
                          : "unknown option '" +
                                UnknownOptionAsGiven(FromParser(unknown.first()), arguments) + "'";
    return options;
  }
  if (parser.isSet(help)) {
    options.action = ConvertOptions::Action::kShowHelp;
    return options;
  }
  if (parser.isSet(version)) {
    options.action = ConvertOptions::Action::kShowVersion;
    return options;
  }
  options.json = parser.isSet(json);
  options.skip_existing = parser.isSet(skip_existing);
  options.quiet = parser.isSet(quiet);
  options.no_lock = parser.isSet(no_lock);
  if (parser.isSet(output_dir)) options.output_dir = FromParser(parser.value(output_dir));
  for (const QString& path : parser.positionalArguments())
    options.paths.push_back(FromParser(path));
  if (options.paths.empty()) {
    options.action = ConvertOptions::Action::kWrongUsage;
    options.usage_error = "no file or folder given";
  } else if (options.output_dir && options.output_dir->empty()) {
    // An empty name names no folder; joined with the records' names, it would name the root.
    options.action = ConvertOptions::Action::kWrongUsage;
    options.usage_error = "empty folder name after '--output-dir'";
  }
  return options;
}

}  // namespace quorvane::cli
