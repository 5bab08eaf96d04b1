#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "command_line/option_parser.h"

namespace quorvane::command_line {

inline constexpr int kWrongUsageExitStatus = 2;

// The lines of a help's option list for -h/--help and --version, for a program whose other
// options (if any) are short enough to be described from the same column.
inline constexpr std::string_view kFrameOptionsHelp =
    "  -h, --help     display this help and exit\n"
    "      --version  output version information and exit\n";

// What a program answers by itself instead of doing its work.
struct FrameAnswer {
  enum class Kind { kHelp, kVersion, kWrongUsage };
  Kind kind = Kind::kHelp;
  // What the program writes: the help or the version on standard output, the two lines of a
  // wrong usage on standard error.
  std::string text;
  // For a wrong usage, why: the line after the program's name ("unknown option '-x'").
  std::string reason;

  bool ToStandardError() const { return kind == Kind::kWrongUsage; }
  // 0 for the help and the version, kWrongUsageExitStatus for a wrong usage.
  int ExitStatus() const { return kind == Kind::kWrongUsage ? kWrongUsageExitStatus : 0; }
};

// -h/--help, --version and a command line a program cannot take, answered alike by every
// program of the project: help2man reads the help, and a mistake is one line naming it,
// then "Try 'PROGRAM --help'.".
class ProgramFrame {
 public:
  // Whether the version text goes on with the project's copyright and licence lines.
  enum class VersionLines { kWithCopyright, kNameAndVersionOnly };

  ProgramFrame(std::string_view program, std::string help,
               VersionLines version_lines = VersionLines::kWithCopyright);
  // The parser keeps pointers into the frame.
  ProgramFrame(const ProgramFrame&) = delete;
  ProgramFrame& operator=(const ProgramFrame&) = delete;

  // Adds -h/--help and --version to `parser`, which must not outlive the frame.
  void AddOptions(OptionParser& parser);

  // What to answer once `parser` has read the line, `parsed` being what Parse() returned: a
  // line with a mistake is wrong usage; otherwise --help, else --version, is answered.
  // Nothing when the program goes on with its work.
  std::optional<FrameAnswer> AnswerAfterParsing(bool parsed, const OptionParser& parser) const;

  // The answer to a line that the program's own rules refuse, `reason` saying why.
  FrameAnswer WrongUsage(std::string_view reason) const;

  const std::string& Program() const { return program_; }

 private:
  std::string program_;
  std::string help_text_;
  VersionLines version_lines_;
  bool help_ = false;
  bool version_ = false;
};

}  // namespace quorvane::command_line
