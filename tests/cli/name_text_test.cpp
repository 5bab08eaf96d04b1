/*
 * Checks the two ways a file name is written out, given that a name may hold bytes that are not
 * UTF-8. One table of names serves two tests: the terminal form is compared with an expected text,
 * and the JSON form is read back by Qt and turned into bytes again, which must equal the name. The
 * last test does the same through the whole program, with names that differ just in such bytes.
 */
#include "cli/name_text.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <string>
#include <vector>

#include "cli_runner.h"
#include "support/temp_drive.h"
#include "text/json_text.h"

namespace quorvane::cli {
namespace {

using testing::TempDrive;

// A JSON name's bytes, as a script gets them back: each U+DC80 to U+DCFF is the byte it
// stands for, every other character its UTF-8.
std::string NameBytes(const QString& name) {
  std::string bytes;
  for (qsizetype i = 0; i < name.size(); ++i) {
    const char16_t unit = name[i].unicode();
    if (unit >= 0xDC80 && unit <= 0xDCFF) {
      bytes += static_cast<char>(unit - 0xDC00);
    } else {
      // A character beyond U+FFFF is a pair of units.
      const qsizetype units = name[i].isHighSurrogate() ? 2 : 1;
      bytes += name.mid(i, units).toStdString();
      // Steps over the second unit of a pair, which could otherwise be taken for a byte: U+10080
      // is the pair D800 DC80, and DC80 lies in the range tested above.
      i += units - 1;
    }
  }
  return bytes;
}

struct NameCase {
  const char* what;
  std::string native;
  std::string on_terminal;
};

const std::vector<NameCase>& NameCases() {
  // Two names are split into two literals because a hex escape takes in every hex digit after it:
  // written in one piece, \x9B and 2J would start with the escape \x9B2.
  static const std::vector<NameCase> cases{
      {"plain", "s1.dat", "s1.dat"},
      {"letters beyond ASCII", "na\xC3\xAFve \xE2\x82\xAC \xF0\x9F\x98\x80.dat",
       "na\xC3\xAFve \xE2\x82\xAC \xF0\x9F\x98\x80.dat"},
      {"a terminal title sequence", "e\x1B]0;title\a.dat", "e\\e]0;title\\a.dat"},
      {"line breaks and tabs", "two\nlines\r\tx\b\v\f", "two\\nlines\\r\\tx\\b\\v\\f"},
      {"other control bytes", std::string("\x01\x1F\x7F", 3), "\\x01\\x1f\\x7f"},
      {"a C1 control",
       "a\xC2\x9B"
       "2J",
       "a\\xc2\\x9b2J"},
      {"a backslash", "C:\\ZOKA", "C:\\\\ZOKA"},
      {"bytes that are not UTF-8", "a\xFF\xFE.dat", "a\\xff\\xfe.dat"},
      {"a cut sequence at the end", "a\xC3", "a\\xc3"},
      {"an overlong slash", "a\xC0\xAF", "a\\xc0\\xaf"},
      {"an encoded surrogate", "a\xED\xA0\x80", "a\\xed\\xa0\\x80"},
      {"beyond U+10FFFF", "a\xF4\x90\x80\x80", "a\\xf4\\x90\\x80\\x80"},
      {"a stray continuation byte",
       "a\x80"
       "b",
       "a\\x80b"},
  };
  return cases;
}

TEST(NameText, OnATerminalUnsafeBytesAreEscapedAndNothingElse) {
  for (const NameCase& row : NameCases()) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(TerminalName(row.native), row.on_terminal);
  }
}

// A JSON string as a JSON reader gets it.
QString ReadJsonString(const std::string& json) {
  // QJsonDocument holds an array or an object, so the lone string is wrapped in an array and taken
  // out again.
  return QJsonDocument::fromJson(QByteArray::fromStdString("[" + json + "]")).array()[0].toString();
}

TEST(NameText, JsonNamesGiveBackTheirBytesAndKeepUtf8AsItIs) {
  for (const NameCase& row : NameCases()) {
    SCOPED_TRACE(row.what);
    const QString name = ReadJsonString(text::JsonNameString(row.native));
    EXPECT_EQ(NameBytes(name), row.native);
    const QString utf8 = QString::fromStdString(row.native);
    // True just for names in valid UTF-8: Qt puts U+FFFD in place of bad bytes, which comes back
    // as EF BF BD and no longer matches. A valid name must read as its plain text, with no byte
    // written as a lone surrogate.
    if (utf8.toStdString() == row.native) {
      EXPECT_EQ(name, utf8);
    }
  }
}

TEST(ConvertCommand, JsonKeepsNamesThatAreNotUtf8Apart) {
  TempDrive drive;
  // The third name holds a real U+FFFD in valid UTF-8. If bad bytes were replaced by that
  // character, all three names would come out the same.
  const std::vector<std::string> names{drive.File("a\xFE.dat"), drive.File("a\xFF.dat"),
                                       drive.File("a\xEF\xBF\xBD.dat")};
  std::string arguments = "--json";
  for (const std::string& name : names) {
    GoodRecord().WriteTo(name);
    arguments += " " + Quoted(name);
  }
  const FullRun run = RunCapturingErrors(drive, arguments);
  EXPECT_EQ(run.status, 0) << run.errors;
  // One line for each source, in the order of the arguments; the loop pairs them by index, so a
  // wrong number of lines must end the test here.
  ASSERT_EQ(run.lines.size(), names.size());
  for (std::size_t i = 0; i < names.size(); ++i) {
    const QJsonObject json = JsonObjectOf(run.lines[i]);
    EXPECT_EQ(NameBytes(json["source"].toString()), names[i]);
    EXPECT_EQ(NameBytes(json["target"].toString()), names[i] + ".vxq");
  }
}

}  // namespace
}  // namespace quorvane::cli
