/*
 * Makes the normalisation stage fail at different points and checks what it leaves behind. The
 * stage first copies the source lines into the converted record, then writes its scratch files and
 * works out the factor once Dnorm.txt has been created. How far it got can therefore be read from
 * the copied lines, the files present and the value of NormFactor. The source lines must survive
 * each failure in the table, and a later run must replace whatever files a failed one left.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "conversion/normalisation_fixture.h"
#include "platform/errors.h"

namespace quorvane::conversion {
namespace {

// Runs the stage and returns the text of the error it raised, or "" when it raised none.
std::string RaisedText(ConversionContext& context) {
  // Only errors derived from Exception become text; anything else reaches GoogleTest and fails the
  // test.
  try {
    NormaliseSpectrum(context);
  } catch (const Exception& error) {
    return error.Message();
  }
  return "";
}

// Record lines count from 1, hence k + 1. F2 is set only in the working parameters, not in the
// record.
void LoadLines(ConversionContext& context, const std::vector<std::string>& lines, double f2) {
  testing::MeasurementRecordBuilder builder;
  for (std::size_t k = 0; k < lines.size(); ++k) builder.Record().SetLine(k + 1, lines[k]);
  context.State().SourceRecord =
      *builder.LineCount(static_cast<std::int32_t>(lines.size())).Build();
  context.State().Parameters.F2 = f2;
}

constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct FailureCase {
  const char* name;
  std::vector<std::string> lines;
  double f2;
  const char* error;
  bool normalised_file_made;  // Dnorm.txt is created before the factor is divided out
};

// The factor is the highest intensity divided by F2, and each intensity is then divided by the
// factor. With intensities 2 and 8 and F2 infinite, the factor is 8 / infinity = 0 and 2 / 0
// raises division by zero; a first intensity of 0 would give 0 / 0, an invalid operation. 1e400 is
// read as a number but does not fit a double, so it overflows, while 1e5000 is already refused as
// input. Input errors come before Dnorm.txt exists.
const FailureCase kFailureCases[] = {
    {"F2 zero", {"1 2", "2 8"}, 0.0, "Floating point division by zero", true},
    {"F2 zero and no intensity", {"1 0", "2 0"}, 0.0, "Invalid floating point operation", true},
    {"F2 negative zero", {"1 2"}, -0.0, "Floating point division by zero", true},
    {"highest intensity zero, first zero",
     {"1 0", "2 -3"},
     1.0,
     "Invalid floating point operation",
     true},
    {"highest intensity zero, first negative",
     {"1 -3", "2 0"},
     1.0,
     "Floating point division by zero",
     true},
    {"infinite F2 makes the factor zero",
     {"1 2", "2 8"},
     kInfinity,
     "Floating point division by zero",
     true},
    {"factor too large for a double",
     {"1 8"},
     std::numeric_limits<double>::denorm_min(),
     "Floating point overflow",
     true},
    {"intensity too large for a double", {"1 2", "2 1e400"}, 1.0, "Floating point overflow", false},
    {"position too large for a double", {"-1e309 2"}, 1.0, "Floating point overflow", false},
    {"decimal comma", {"1 2", "2,5 8"}, 1.0, "Invalid numeric input", false},
    {"binary bytes", {"1 2", "\x01\xff\x80 8"}, 1.0, "Invalid numeric input", false},
    {"number beyond every range", {"1 1e5000"}, 1.0, "Invalid numeric input", false},
    {"fifty non-blank characters", {std::string(50, 'x')}, 1.0, "Invalid numeric input", false},
};

TEST_F(NormalisationTest, FailuresRaiseTheirErrorAndLeaveTheLines) {
  for (const FailureCase& c : kFailureCases) {
    ResetState();
    // A Dnorm.txt left by the previous row would make the rows that expect no such file fail.
    std::filesystem::remove(ScratchPath("Dnorm.txt"));
    LoadLines(context_, c.lines, c.f2);
    EXPECT_EQ(RaisedText(context_), c.error) << c.name;
    EXPECT_EQ(Lines(c.lines.size()), c.lines) << c.name;
    EXPECT_EQ(State().ConvertedRecord.UnscaledLine(1), c.lines[0]) << c.name;
    EXPECT_EQ(ScratchExists("Dnorm.txt"), c.normalised_file_made) << c.name;
    if (c.normalised_file_made) {
      // The file exists but is empty, because the error comes before the first normalised line is
      // written.
      EXPECT_EQ(Scratch("Dnorm.txt"), "") << c.name;
    }
    EXPECT_EQ(context_.Io().Fetch(), 0) << c.name;
  }
}

TEST_F(NormalisationTest, MoreThanTenThousandLinesIsARangeErrorAfterCopyingTenThousand) {
  // The first count is just past the limit; the second shows that the copying stops at 10'000
  // however large the count is.
  for (const std::int32_t count : {10'001, std::numeric_limits<std::int32_t>::max()}) {
    ResetState();
    testing::MeasurementRecordBuilder builder;
    for (std::size_t k = 1; k <= 10'000; ++k) builder.Record().SetLine(k, std::to_string(k));
    State().SourceRecord = *builder.LineCount(count).Build();
    EXPECT_EQ(RaisedText(context_), "Range check error") << count;
    EXPECT_EQ(State().ConvertedRecord.UnscaledLine(1), "1") << count;
    EXPECT_EQ(State().ConvertedRecord.UnscaledLine(10'000), "10000") << count;
    EXPECT_FALSE(ScratchExists("N.txt")) << count;
  }
}

TEST_F(NormalisationTest, MissingScratchFolderRaisesInvalidFilenameAtTheFirstFile) {
  testing::TempDrive drive(testing::TempDrive::Folders::kZokaOnly);
  // The context must be replaced before Load, which fills the state of whichever context is
  // current.
  context_ = testing::TestContext(drive.Root());
  Load({"100 2"}, 1.0);
  try {
    NormaliseSpectrum();
    FAIL() << "no error";
  } catch (const EInOutError& error) {
    EXPECT_EQ(error.Code(), 3);
    EXPECT_EQ(error.Message(), "Invalid filename");
  }
  // The copy is made before the first scratch file, so it is complete even though no file could be
  // created.
  EXPECT_EQ(State().ConvertedRecord.UnscaledLine(1), "100 2");
  EXPECT_EQ(State().SourceRecord.Line(1), "100 2");
}

TEST_F(NormalisationTest, ScratchFileThatCannotBeCreatedRaisesAtItsStep) {
  // A directory already holding the name keeps the file from being created, while D.txt, written
  // earlier, is complete.
  std::filesystem::create_directory(ScratchPath("Dnorm.txt"));
  Load({"100 2"}, 1.0);
  // A marker value: a computed factor would be 2 / 1 = 2, so finding 7 afterwards proves the step
  // was not reached.
  State().NormFactor = 7.0;
  EXPECT_EQ(RaisedText(context_), "File access denied");
  EXPECT_EQ(Scratch("D.txt"), "100 2\r\n");
  EXPECT_EQ(State().NormFactor, 7.0);  // the factor comes after the file
}

TEST_F(NormalisationTest, ScratchFilesStayOnDiskAndTheNextConversionReplacesThem) {
  Load({"1 2", "2 0"}, 0.0);
  EXPECT_EQ(RaisedText(context_), "Floating point division by zero");
  // The state is not reset in between, so this also covers a conversion that follows a failed one.
  // The factor is 5 / 1 = 5, and 5 / 5 gives the 1.00000 expected below.
  Load({"5 5"}, 1.0);
  NormaliseSpectrum();
  EXPECT_EQ(Scratch("N.txt"), "1\r\n");
  EXPECT_EQ(Scratch("D.txt"), "5 5\r\n");
  EXPECT_EQ(Scratch("Dnorm.txt"), "   5.00  1.00000\r\n");
}

}  // namespace
}  // namespace quorvane::conversion
