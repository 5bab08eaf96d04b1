/*
 * Carries command-line arguments between byte strings and QString by way of Latin-1, and words the
 * parser's errors as a single line. Each byte becomes the character of the same value, so a file
 * name in whatever encoding comes back byte for byte.
 */
#include "platform/argument_bytes.h"

namespace quorvane::platform {

QString FromArgumentBytes(const std::string& bytes) {
  return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::string ToArgumentBytes(const QString& text) {
  return text.toLatin1().toStdString();
}

QStringList ParserArguments(const char* program, const std::vector<std::string>& arguments) {
  // QCommandLineParser takes the first entry of the list as the program's name and not as an
  // argument.
  QStringList list{QString::fromLatin1(program)};
  for (const std::string& argument : arguments) list << FromArgumentBytes(argument);
  return list;
}

namespace {

// The spelling of an unknown option as given: with two dashes when an argument has them
// ("--x", "--x=1"), else with one.
std::string OptionSpelling(const QString& name, const std::vector<std::string>& arguments) {
  const std::string long_form = "--" + ToArgumentBytes(name);
  for (const std::string& argument : arguments) {
    // After "--" the parser reads only positional arguments, so a later "--x" is no option.
    if (argument == "--") break;
    // Requiring "=" after the name keeps "--xy" from matching an unknown option "x".
    if (argument == long_form || argument.starts_with(long_form + "=")) return long_form;
  }
  return "-" + ToArgumentBytes(name);
}

}  // namespace

std::string ParserErrorLine(const QCommandLineParser& parser,
                            const std::vector<std::string>& arguments) {
  const QStringList unknown = parser.unknownOptionNames();
  if (!unknown.isEmpty()) return "unknown option '" + OptionSpelling(unknown[0], arguments) + "'";
  QString text = parser.errorText();
  if (text.endsWith('.')) text.chop(1);
  if (!text.isEmpty()) text[0] = text[0].toLower();
  return ToArgumentBytes(text);
}

}  // namespace quorvane::platform
