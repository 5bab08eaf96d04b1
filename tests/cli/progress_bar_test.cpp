/*
 * Checks the text that ProgressLine and DurationText build from plain values, with no terminal
 * involved. A sweep over widths 1 to 140 with awkward names tests only limits: the last column
 * stays free and no control byte gets through. The table tests compare exact lines, so they fix
 * layout, estimate and rounding together. TerminalColumns measures the sweep's lines, since bytes
 * and columns differ outside ASCII.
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
  // A later setlocale call may overwrite the returned string, so the name is copied before the
  // locale changes.
  const std::string saved = previous != nullptr ? previous : "C";
  EXPECT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
  // Each wide character comes from at least one byte, so size + 1 elements hold the text and its
  // terminator.
  std::wstring wide(utf8.size() + 1, L'\0');
  const std::size_t length = std::mbstowcs(wide.data(), utf8.c_str(), wide.size());
  EXPECT_NE(length, static_cast<std::size_t>(-1)) << utf8;
  wide.resize(length == static_cast<std::size_t>(-1) ? 0 : length);
  // wcswidth depends on LC_CTYPE too, so the old locale is restored only after it. It returns -1
  // if a character is not printable.
  const int columns = ::wcswidth(wide.c_str(), wide.size());
  std::setlocale(LC_CTYPE, saved.c_str());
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
  const Progress states[] = {
      {0, 0, std::chrono::seconds(0), ""},
      {0, 1000, std::chrono::seconds(0), ""},
      {500, 1000, std::chrono::seconds(125), ""},
      {1000, 1000, std::chrono::seconds(3600 * 30), ""},
      {123456, 9999999, std::chrono::seconds(7325), ""},
  };
  for (std::size_t width = 1; width <= 140; ++width) {
    for (const std::string& name : names) {
      for (Progress progress : states) {
        progress.current = name;
        const std::string line = ProgressLine(progress, width);
        ASSERT_LE(TerminalColumns(line), static_cast<int>(width) - 1)
            << "width " << width << ": " << line;
        // Without the cast, UTF-8 bytes from 0x80 up would be negative where char is signed and
        // fail here.
        for (const char c : line) ASSERT_GE(static_cast<unsigned char>(c), 0x20) << line;
      }
    }
  }
}

// What each width keeps, in order: the counts, the remaining time, the file's name with the
// end of its folder, the elapsed time, the rest of the path, a bar.
TEST(ProgressLine, KeepsTheFileNameAndTheEndOfItsFolderWhereTheTerminalIsNarrow) {
  using std::chrono::milliseconds;
  // At width 80 the line may use 79 columns. Counts and both times with their gaps take 38, which
  // leaves 41: three dots and the last 38 characters of this path. At width 50, 25 are left after
  // the counts and remaining time, so the cut falls inside the file name.
  const std::string archive = "/home/anna/archive/2019/spectra/raman_polystyrene_01.dat";
  const struct {
    Progress progress;
    std::size_t width;
    const char* line;
  } cases[] = {
      {{250, 1000, milliseconds(60'000), "/data/run-7/sample.dat"},
       120,
       "[######..................] 250/1000  elapsed 1:00  remaining 3:00  /data/run-7/sample.dat"},
      {{12, 340, milliseconds(20'000), archive},
       80,
       "12/340  elapsed 0:20  remaining 9:07  .../2019/spectra/raman_polystyrene_01.dat"},
      {{12, 340, milliseconds(20'000), "/data/2024/measurements/s-0001.dat"},
       80,
       "12/340  elapsed 0:20  remaining 9:07  /data/2024/measurements/s-0001.dat"},
      {{12, 340, milliseconds(20'000), archive},
       50,
       "12/340  remaining 9:07  ...man_polystyrene_01.dat"},
      {{12, 340, milliseconds(20'000), "/data/s1.dat"},
       50,
       "[..........] 12/340  remaining 9:07  /data/s1.dat"},
      {{12, 340, milliseconds(20'000), "/data/s1.dat"}, 37, "12/340  remaining 9:07  /data/s1.dat"},
      {{12, 340, milliseconds(20'000), archive}, 30, "12/340  remaining 9:07"},
      {{12, 340, milliseconds(20'000), archive}, 12, "12/340"},
      {{12, 340, milliseconds(20'000), ""},
       80,
       "[........................] 12/340  elapsed 0:20  remaining 9:07"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    EXPECT_EQ(ProgressLine(c.progress, c.width), c.line);
  }
}

// Before any file is done, or while no time has passed, there is nothing to estimate from;
// an estimate under a second still shows that files remain.
TEST(ProgressLine, ShowsARemainingTimeOnlyOnceThereIsAnEstimate) {
  using std::chrono::milliseconds;
  // The estimate rounds up: 1 of 340 after 0.3 s leaves 339 x 0.3 = 101.7 s, shown as 1:42. The
  // bar rounds down: 339 x 24 / 340 = 23.9 fills 23 cells.
  const struct {
    Progress progress;
    const char* line;
  } cases[] = {
      {{0, 340, milliseconds(0), ""}, "[........................] 0/340  elapsed 0:00"},
      {{0, 340, milliseconds(4'000), ""}, "[........................] 0/340  elapsed 0:04"},
      {{3, 340, milliseconds(0), ""}, "[........................] 3/340  elapsed 0:00"},
      {{1, 340, milliseconds(300), ""},
       "[........................] 1/340  elapsed 0:00  remaining 1:42"},
      {{339, 340, milliseconds(300), ""},
       "[#######################.] 339/340  elapsed 0:00  remaining 0:01"},
      {{340, 340, milliseconds(9'000), ""}, "[########################] 340/340  elapsed 0:09"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(ProgressLine(c.progress, 100), c.line);
  }
}

// Hours are not folded into days, and a negative duration reads as zero.
TEST(DurationText, MinutesAndSecondsOrHoursMinutesAndSeconds) {
  EXPECT_EQ(DurationText(std::chrono::seconds(0)), "0:00");
  EXPECT_EQ(DurationText(std::chrono::seconds(59)), "0:59");
  EXPECT_EQ(DurationText(std::chrono::seconds(3599)), "59:59");
  EXPECT_EQ(DurationText(std::chrono::seconds(3600 * 26 + 61)), "26:01:01");
  EXPECT_EQ(DurationText(std::chrono::seconds(-5)), "0:00");
}

}  // namespace
}  // namespace quorvane::cli
