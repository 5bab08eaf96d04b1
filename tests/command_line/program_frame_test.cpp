/*
 * Checks how a program frame turns a parsed command line into an answer: help, version or wrong
 * usage, or none when the program should carry on. A helper builds a new frame and parser for each
 * command line, registers the options, parses, and hands result and parser back to the frame. The
 * table test compares kind, text, stream and exit status; the last test covers a refusal raised by
 * the program itself.
 */
#include "command_line/program_frame.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace quorvane::command_line {
namespace {

using Arguments = std::vector<std::string>;
using Kind = FrameAnswer::Kind;

constexpr const char* kCopyright =
    "Copyright (C) 2026 Quorvane spectroscopy team.\n"
    "Licence: proprietary, all rights reserved. It may be used and copied within the "
    "laboratory only.\n";

std::optional<FrameAnswer> AnswerTo(
    const Arguments& arguments,
    ProgramFrame::VersionLines lines = ProgramFrame::VersionLines::kWithCopyright) {
  ProgramFrame frame("prog", "Usage: prog FILE\n", lines);
  OptionParser parser;
  frame.AddOptions(parser);
  // Never read here: the switch is registered so that "f --quiet" parses cleanly and yields no
  // answer.
  bool quiet = false;
  parser.AddSwitch({"quiet"}, quiet);
  return frame.AnswerAfterParsing(parser.Parse(arguments), parser);
}

// A mistake anywhere wins over --help, which wins over --version; each goes to its stream
// with its status.
TEST(ProgramFrame, AnswersMistakesThenHelpThenVersion) {
  const std::string usage = "Usage: prog FILE\n";
  const std::string version = "prog " QUORVANE_PROJECT_VERSION "\n" + std::string(kCopyright);
  // After "--", "--help" is an operand, hence no answer. "quiet" has no short form, so "-qx" fails
  // at its first letter, 'q', even though --help came before it.
  const struct {
    Arguments arguments;
    std::optional<Kind> kind;
    std::string text;
  } cases[] = {
      {{"f", "--quiet"}, std::nullopt, ""},
      {{"--", "--help"}, std::nullopt, ""},
      {{"-h"}, Kind::kHelp, usage},
      {{"f", "--version", "--help"}, Kind::kHelp, usage},
      {{"--version"}, Kind::kVersion, version},
      {{"--help", "-qx"}, Kind::kWrongUsage, "prog: unknown option '-q'\nTry 'prog --help'.\n"},
      {{"--version=1"},
       Kind::kWrongUsage,
       "prog: unexpected value after '--version'\nTry 'prog --help'.\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    const std::optional<FrameAnswer> answer = AnswerTo(c.arguments);
    // Must stop the test on a mismatch: the lines below dereference c.kind once an answer exists.
    ASSERT_EQ(answer.has_value(), c.kind.has_value());
    if (!answer) continue;
    EXPECT_EQ(answer->kind, *c.kind);
    EXPECT_EQ(answer->text, c.text);
    EXPECT_EQ(answer->ToStandardError(), *c.kind == Kind::kWrongUsage);
    EXPECT_EQ(answer->ExitStatus(), *c.kind == Kind::kWrongUsage ? 2 : 0);
  }
}

TEST(ProgramFrame, AProgramsOwnRefusalReadsLikeTheParsers) {
  const ProgramFrame frame("prog", "");
  const FrameAnswer answer = frame.WrongUsage("no FILE given");
  EXPECT_EQ(answer.text, "prog: no FILE given\nTry 'prog --help'.\n");
  // The reason stays bare, while the text adds the program name and the hint.
  EXPECT_EQ(answer.reason, "no FILE given");
  EXPECT_EQ(answer.ExitStatus(), 2);
  EXPECT_EQ(AnswerTo({"--version"}, ProgramFrame::VersionLines::kNameAndVersionOnly)->text,
            "prog " QUORVANE_PROJECT_VERSION "\n");
}

}  // namespace
}  // namespace quorvane::command_line
