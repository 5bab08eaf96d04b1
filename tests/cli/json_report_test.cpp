/*
 * Feeds hand-made reports to JsonReportLine and compares each result with the exact bytes
 * expected, line break included. No file is converted and no JSON parser takes part, so the order
 * of members, the escapes and the lack of extra spaces are checked too. The saved member is not
 * set by hand: in these cases it is true just when the report has a target.
 */
#include "cli/json_report.h"

#include <gtest/gtest.h>

#include <string>

namespace quorvane::cli {
namespace {

using namespace std::string_literals;

// Each report with its line, byte for byte: members sorted by name, names with their bytes
// that are not UTF-8 as \udcXX, texts with theirs as U+FFFD, controls escaped, everything
// else as it is.
TEST(JsonReport, EachReportIsOneLineOfCompactJson) {
  FileReport not_a_record{"lab/short.dat", std::nullopt, {}, {}, std::nullopt};
  // The flag is what adds the skipped member; in the other reports that member is missing
  // altogether.
  not_a_record.not_a_record = true;
  const struct {
    const char* what;
    FileReport report;
    std::string line;
  } cases[] = {
      {"a saved file",
       {"/lab/a.dat",
        "/lab/a.dat.vxq",
        {{"Edit12", "1"},
         {"StaticText4", "x1=0  y1=0"},
         {"Label1", "2/3"},
         {"Edit1", "caf\xC3\xA9"}},
        {"Saved in the same directory"},
        std::nullopt},
       "{\"error\":null,\"fields\":{\"Edit1\":\"caf\xC3\xA9\",\"Edit12\":\"1\",\"Label1\":\"2/"
       "3\",\"StaticText4\":\"x1=0  y1=0\"},\"messages\":[\"Saved in the same "
       "directory\"],\"saved\":true,\"source\":\"/lab/a.dat\",\"target\":\"/lab/a.dat.vxq\"}\n"},
      {"a failure, of a name that is not UTF-8",
       {"/lab/a\xFF\xFE.dat",
        std::nullopt,
        {},
        {"On reading the file: File not found"},
        "Floating point division by zero"},
       "{\"error\":\"Floating point division by zero\",\"fields\":{},\"messages\":[\"On reading "
       "the file: File not "
       "found\"],\"saved\":false,\"source\":\"/lab/a\\udcff\\udcfe.dat\",\"target\":null}\n"},
      {"a folder's file that is not a record", not_a_record,
       "{\"error\":null,\"fields\":{},\"messages\":[],\"saved\":false,\"skipped\":true,\"source\":"
       "\"lab/short.dat\",\"target\":null}\n"},
      {"unusual texts",
       {"e\x1B]0;t\a.dat",
        "e\x1B]0;t\a.dat.vxq",
        {{"Edit2", "tab\there\x01\x7F"},
         {"Edit3", "quote \" back \\ slash /"},
         {"Edit4", "\xE2\x80\xA8 \xF0\x9F\x98\x80 \xC2\x9B"}},
        {"bad \xC3 utf8 \xED\xA0\x80", "nul \0 in"s},
        "x\xFF"},
       "{\"error\":\"x\xEF\xBF\xBD\",\"fields\":{\"Edit2\":\"tab\\there\\u0001\x7F\",\"Edit3\":"
       "\"quote \\\" back \\\\ slash /\",\"Edit4\":\"\xE2\x80\xA8 \xF0\x9F\x98\x80 "
       "\xC2\x9B\"},\"messages\":[\"bad \xEF\xBF\xBD utf8 "
       "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\",\"nul \\u0000 "
       "in\"],\"saved\":true,\"source\":\"e\\u001b]0;t\\u0007.dat\",\"target\":\"e\\u001b]0;"
       "t\\u0007.dat.vxq\"}\n"},
      {"an encoded surrogate in a name and in a text",
       {"a\xED\xB2\x80.dat", std::nullopt, {}, {}, "Cannot read: \"a\xED\xB2\x80.dat\""},
       "{\"error\":\"Cannot read: "
       "\\\"a\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD.dat\\\"\",\"fields\":{},\"messages\":[],"
       "\"saved\":false,\"source\":\"a\\udced\\udcb2\\udc80.dat\",\"target\":null}\n"},
  };
  for (const auto& c : cases) {
    // The row's label is printed on a mismatch, as the loop goes on to the remaining rows.
    EXPECT_EQ(JsonReportLine(c.report), c.line) << c.what;
  }
}

}  // namespace
}  // namespace quorvane::cli
