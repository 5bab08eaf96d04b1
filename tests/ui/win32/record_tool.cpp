// The real-key test's helper: `ui_win32_record_tool make FILE` writes the test's measurement
// record to FILE; `ui_win32_record_tool dates` prints the first byte and the length of the
// converted record's three dates, which the comparison of two saved records leaves aside.
#include <cstdio>
#include <cstring>
#include <string>

#include "records/converted_record.h"
#include "support/good_record.h"

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "make") == 0) {
    quorvane::testing::GoodMeasurement().WriteTo(argv[2]);
    return 0;
  }
  if (argc == 2 && std::strcmp(argv[1], "dates") == 0) {
    using quorvane::records::ConvertedLayout;
    std::printf("%zu %zu\n", ConvertedLayout::kDate1,
                ConvertedLayout::kNormFactor - ConvertedLayout::kDate1);
    return 0;
  }
  std::fprintf(stderr, "usage: ui_win32_record_tool make FILE | dates\n");
  return 2;
}
