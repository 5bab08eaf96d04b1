#include <gtest/gtest.h>
#include <clocale>

#include "conversion/conversion_context.h"
#include "conversion/convert_chosen_file.h"
#include "support/record_builder.h"
#include "support/recording_view.h"
#include "support/required_tool.h"
#include "support/temp_drive.h"
#include "support/test_context.h"
#include "text/float_text.h"

namespace quorvane::conversion {
namespace {

// The C library in a locale with a decimal comma: de_DE.UTF-8 where the C library knows the
// name (glibc, with the locale generated), else the user's own where that has one (Windows'
// C library, whose user locale follows LANG under Wine).
bool SetCommaLocale() {
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr) return true;
  if (std::setlocale(LC_ALL, "") != nullptr && *std::localeconv()->decimal_point == ',') {
    return true;
  }
  std::setlocale(LC_ALL, "C");
  return false;
}

// The window's application object switches the C library to the user's locale, where
// strtod and printf use a decimal comma. Every number text of a conversion must not care.
TEST(CommaLocale, NumberTextsDoNotDependOnTheCLibraryLocale) {
#ifdef _WIN32
  // Windows' C library takes the user's locale: the case runs on its own with LANG=de_DE
  // (conversion_comma_locale_de_DE) and is skipped in the other locales.
  if (!SetCommaLocale()) GTEST_SKIP() << "the user's locale has a decimal point";
#else
  QUORVANE_REQUIRE_TOOL(SetCommaLocale(), "the de_DE.UTF-8 locale generated");
#endif
  testing::TempDrive drive;
  ConversionContext context = testing::TestContext(drive.Root(), "de_DE.UTF-8");
  testing::MeasurementRecordBuilder builder;
  builder.Lines({"100.5 2", "200 8.25", "300 4"})
      .F2(1.5)
      .Mode(2, 3)
      .Parameters(1, 2, 3, 4, 0.25, 2, 3.5);
  builder.WriteTo(drive.File("s.dat"));
  testing::RecordingView view;
  try {
    ConvertChosenFile(context, view, drive.File("s.dat"));
  } catch (...) {
    std::setlocale(LC_ALL, "C");
    throw;
  }
  std::setlocale(LC_ALL, "C");

  EXPECT_EQ(view.Field("StaticText6"), "F1=3,5  F2=1,5");
  EXPECT_EQ(view.Field("StaticText7"), "L1=0,25  L2=2");
  EXPECT_EQ(view.Field("Edit12"), "1.5");
  EXPECT_EQ(context.State().SourceRecord.Line(1), " 100.50  0.36364");
  EXPECT_EQ(context.State().SourceRecord.Line(2), " 200.00  1.50000");
  EXPECT_EQ(context.State().NormFactor, 5.5);
}

}  // namespace
}  // namespace quorvane::conversion
