#include "ui/qt/command_line.h"

#include <QCommandLineParser>
#include <QStringList>
#include <algorithm>
#include <string_view>

#include "quorvane_version.h"

namespace quorvane::ui {
namespace {

constexpr std::string_view kProgram = "quorvane";

constexpr std::string_view kHelp =
    "Usage: quorvane [OPTION]... [FILE]\n"
    "Convert old-layout spectrum measurement files into the new layout, in a window.\n"
    "\n"
    "With FILE, the window opens and converts FILE at start-up, as File > Open does.\n"
    "\n"
    "Options:\n"
    "  -h, --help     display this help and exit\n"
    "      --version  output version information and exit\n"
    "\n"
    "Exit status:\n"
    "  0  the window was closed, or help or version information was shown\n"
    "  2  the command line was not understood\n";

// Arguments are native bytes. Read as Latin-1 each byte is one character, so a file name
// that is not valid in the locale's character set comes back byte for byte.
QString FromBytes(const std::string& bytes) {
  return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}
std::string ToBytes(const QString& text) {
  return text.toLatin1().toStdString();
}

// Qt's own options, which the application object takes out of the command line.
void AddQtOptions(QCommandLineParser& parser) {
  for (const char* name : {"platform", "platformpluginpath", "platformtheme", "plugin", "display",
                           "geometry", "qwindowgeometry", "qwindowicon", "qwindowtitle", "title",
                           "style", "stylesheet", "session"}) {
    QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
  for (const char* name : {"reverse", "widgetcount", "nograb", "dograb", "sync"}) {
    QCommandLineOption option(QString::fromLatin1(name));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
}

// The argument as the user typed it that the parser names only by its name ("x" for "--x").
std::string TypedOption(const std::vector<std::string>& arguments, const QString& name) {
  for (const std::string& argument : arguments) {
    if (argument == "--") break;
    const std::string_view typed = std::string_view(argument).substr(0, argument.find('='));
    const std::string_view bare =
        typed.substr(std::min(typed.find_first_not_of('-'), typed.size()));
    if (!typed.empty() && typed[0] == '-' && bare == ToBytes(name)) return std::string(typed);
  }
  return ToBytes(name);
}

int Mistake(std::ostream& error, const std::string& text) {
  error << kProgram << ": " << text << "\nTry '" << kProgram << " --help'.\n";
  return 2;
}

}  // namespace

StartRequest ReadCommandLine(const std::vector<std::string>& arguments, std::ostream& out,
                             std::ostream& error) {
  QCommandLineParser parser;
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
  const QCommandLineOption version(QStringLiteral("version"));
  parser.addOption(help);
  parser.addOption(version);
  AddQtOptions(parser);

  QStringList texts{FromBytes(std::string(kProgram))};
  for (const std::string& argument : arguments) texts << FromBytes(argument);

  StartRequest request;
  if (!parser.parse(texts)) {
    const QStringList unknown = parser.unknownOptionNames();
    request.exit_status =
        unknown.isEmpty()
            ? Mistake(error, ToBytes(parser.errorText()))
            : Mistake(error, "unknown option '" + TypedOption(arguments, unknown.first()) + "'");
    return request;
  }
  if (parser.isSet(help)) {
    out << kHelp;
    request.exit_status = 0;
    return request;
  }
  if (parser.isSet(version)) {
    out << kProgram << ' ' << QUORVANE_VERSION << '\n' << QUORVANE_COPYRIGHT_LINES;
    request.exit_status = 0;
    return request;
  }
  const QStringList files = parser.positionalArguments();
  if (files.size() > 1) {
    request.exit_status = Mistake(error, "unexpected argument '" + ToBytes(files.at(1)) + "'");
    return request;
  }
  if (!files.isEmpty()) request.file = ToBytes(files.first());
  return request;
}

}  // namespace quorvane::ui
