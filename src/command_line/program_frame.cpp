#include "command_line/program_frame.h"

#include <utility>

#include "quorvane_version.h"

namespace quorvane::command_line {

ProgramFrame::ProgramFrame(std::string_view program, std::string help, VersionLines version_lines)
    : program_(program), help_text_(std::move(help)), version_lines_(version_lines) {}

void ProgramFrame::AddOptions(OptionParser& parser) {
  parser.AddSwitch({"h", "help"}, help_);
  parser.AddSwitch({"version"}, version_);
}

std::optional<FrameAnswer> ProgramFrame::AnswerAfterParsing(bool parsed,
                                                            const OptionParser& parser) const {
  if (!parsed) return WrongUsage(parser.UsageErrorLine());
  if (help_) return FrameAnswer{FrameAnswer::Kind::kHelp, help_text_, {}};
  if (version_) {
    std::string text = program_ + ' ' + QUORVANE_VERSION + '\n';
    if (version_lines_ == VersionLines::kWithCopyright) text += QUORVANE_COPYRIGHT_LINES;
    return FrameAnswer{FrameAnswer::Kind::kVersion, std::move(text), {}};
  }
  return std::nullopt;
}

FrameAnswer ProgramFrame::WrongUsage(std::string_view reason) const {
  return {FrameAnswer::Kind::kWrongUsage,
          program_ + ": " + std::string(reason) + "\nTry '" + program_ + " --help'.\n",
          std::string(reason)};
}

}  // namespace quorvane::command_line
