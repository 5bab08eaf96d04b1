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

// The program's arguments after its name, as 8-bit texts. On POSIX systems they are the bytes
// of `argv` as given. On Windows they are read again from the wide command line
// (GetCommandLineW, CommandLineToArgvW) and written in the ANSI code page, characters it
// cannot hold as "?" and never as a look-alike, so that a name cannot turn into another.
std::vector<std::string> ProgramArguments(int argc, char** argv);

}  // namespace quorvane::platform
