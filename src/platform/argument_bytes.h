#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

namespace quorvane::platform {

// Arguments pass through Qt's parser byte for byte: Latin-1 maps every byte to one character
// and back, so a file name that is not valid in the locale's encoding survives unchanged.
QString FromArgumentBytes(const std::string& bytes);
std::string ToArgumentBytes(const QString& text);

// The parser's arguments for a program's command line: its name, then the arguments.
QStringList ParserArguments(const char* program, const std::vector<std::string>& arguments);

// Why the parser refused `arguments`, as the line after the program's name: "unknown option
// '--x'" with the option spelt as given, or Qt's own text, such as "missing value after
// '--plot'", in the same form.
std::string ParserErrorLine(const QCommandLineParser& parser,
                            const std::vector<std::string>& arguments);

}  // namespace quorvane::platform
