/*
 * Checks the text of the progress line and of the durations in it. The first test tries many
 * widths, names and states and measures each line in terminal columns, since bytes and columns
 * differ outside ASCII. The others compare exact texts, including how a long name is shortened
 * from its front.
 */
#include "cli/progress_bar.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cwchar>
#include <string>

namespace quorvane::cli {
namespace {

// Columns that a terminal gives the text, by the C library's own character widths.
int TerminalColumns(const std::string& utf8) {
  const char* previous = std::setlocale(LC_CTYPE, nullptr);
  // Copied because a later setlocale call may overwrite the string behind the pointer. The locale
  // belongs to the whole process, so it is put back before returning.
  const std::string saved = previous != nullptr ? previous : "C";
  EXPECT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
  // UTF-8 never decodes to more wide characters than it has bytes; the extra place is for the
  // terminator.
  std::wstring wide(utf8.size() + 1, L'\0');
  const std::size_t length = std::mbstowcs(wide.data(), utf8.c_str(), wide.size());
  EXPECT_NE(length, static_cast<std::size_t>(-1)) << utf8;
  wide.resize(length == static_cast<std::size_t>(-1) ? 0 : length);
  const int columns = ::wcswidth(wide.c_str(), wide.size());
  std::setlocale(LC_CTYPE, saved.c_str());
  // wcswidth gives -1 if the text holds a character that cannot be printed, such as a control
  // character.
  EXPECT_GE(columns, 0) << "a character that takes no place: " << utf8;
  return columns;
}

TEST(ProgressLine, NeverReachesTheLastColumnWhateverTheWidthAndName) {
  const std::string names[] = {
      "",
      "/data/2024/measurements/sample-0001.dat",
      std::string(300, 'x') + "/end.dat",
      "/Messungen/Spektren-Käse-Äpfel-Öl-Übung/grüße.dat",
      "/測定データ/スペクトル/試料番号一二三四五六七八九十.dat",
      "/odd\nname\twith\x1b[31mcontrols.dat",
  };
  // With 0 of 0 there is no share to compute, and with 0 of 1000 no pace from which to estimate
  // the remaining time.
  const Progress states[] = {
      {0, 0, std::chrono::seconds(0), ""},
      {0, 1000, std::chrono::seconds(0), ""},
      {500, 1000, std::chrono::seconds(125), ""},
      {1000, 1000, std::chrono::seconds(3600 * 30), ""},
      {123456, 9999999, std::chrono::seconds(7325), ""},
  };
  // Width 1 leaves no column to use, so the line must be empty there.
  for (std::size_t width = 1; width <= 140; ++width) {
    for (const std::string& name : names) {
      for (Progress progress : states) {
        progress.current = name;
        const std::string line = ProgressLine(progress, width);
        ASSERT_LE(TerminalColumns(line), static_cast<int>(width) - 1)
            << "width " << width << ": " << line;
        // Without the cast, bytes of UTF-8 characters would be negative where char is signed, and
        // would fail the check.
        for (const char c : line) ASSERT_GE(static_cast<unsigned char>(c), 0x20) << line;
      }
    }
  }
}

TEST(ProgressLine, ShowsEverythingOnAWideTerminalAndKeepsTheEndOfALongName) {
  // A quarter done in 60 seconds leaves three quarters, so 3:00 remain and 6 of the bar's 24 cells
  // are filled.
  Progress progress{250, 1000, std::chrono::seconds(60), "/data/run-7/sample.dat"};
  EXPECT_EQ(ProgressLine(progress, 120),
            "[######..................] 250/1000  elapsed 1:00  remaining 3:00  "
            "/data/run-7/sample.dat");
  progress.current = "/very/long/folder/" + std::string(100, 'f') + "/sample-0042.dat";
  const std::string line = ProgressLine(progress, 80);
  // The text is plain ASCII, so its 79 bytes are 79 columns, one less than the width.
  EXPECT_EQ(line.size(), 79u);
  const std::string before_name = " 250/1000  elapsed 1:00  remaining 3:00  ...";
  const auto name_start = line.find(before_name);
  ASSERT_NE(name_start, std::string::npos) << line;
  const std::string kept = line.substr(name_start + before_name.size());
  EXPECT_GE(kept.size(), 12u) << line;
  EXPECT_EQ(progress.current.substr(progress.current.size() - kept.size()), kept);
  // On a narrow terminal the count stays.
  EXPECT_EQ(ProgressLine(progress, 12), "250/1000");
}

TEST(DurationText, MinutesAndSecondsOrHoursMinutesAndSeconds) {
  EXPECT_EQ(DurationText(std::chrono::seconds(0)), "0:00");
  EXPECT_EQ(DurationText(std::chrono::seconds(59)), "0:59");
  EXPECT_EQ(DurationText(std::chrono::seconds(3599)), "59:59");
  // Hours run on past a day: 26 hours and 61 seconds give 26:01:01.
  EXPECT_EQ(DurationText(std::chrono::seconds(3600 * 26 + 61)), "26:01:01");
  EXPECT_EQ(DurationText(std::chrono::seconds(-5)), "0:00");
}

}  // namespace
}  // namespace quorvane::cli
