// The fixed-point field is built for speed (the extended value's bits read directly, several
// digits per step, no string temporaries); it must give exactly what the digit-by-digit
// reference gives, on millions of values and on the values next to every kind of tie.

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <span>
#include <string>

#include "conversion/fixed_point_text.h"
#include "fixed_point_text_reference.h"

// The reference is the formatter as first written, for the x87 extended format; other formats
// are checked against an exact expansion (fixed_point_text_formats_test.cpp).
#if LDBL_MANT_DIG == 64

namespace quorvane::conversion {
namespace {

// The two fields of the scratch file, and two others the formatter serves as well.
constexpr std::pair<int, int> kScratchFields[] = {{7, 2}, {7, 5}};
constexpr std::pair<int, int> kOtherFields[] = {{0, 0}, {12, 9}};

int CountDifferences(long double value, std::span<const std::pair<int, int>> fields) {
  int differences = 0;
  for (const auto& [width, decimals] : fields) {
    const std::string fast = FixedPointText(value, width, decimals);
    const std::string reference = reference::FixedPointTextReference(value, width, decimals);
    if (fast != reference) {
      ADD_FAILURE() << "value " << static_cast<double>(value) << " (bits of " << std::hexfloat
                    << value << std::defaultfloat << "), width " << width << ", decimals "
                    << decimals << ": \"" << fast << "\" instead of \"" << reference << "\"";
      ++differences;
    }
  }
  return differences;
}

int CountDifferences(long double value) {
  return CountDifferences(value, kScratchFields);
}

// Stops a run at the first few differences rather than printing a million.
constexpr int kReportedDifferences = 5;

// Beyond 2^-120 to 2^127 both take the same big-number path, slow under the sanitizers: a
// sample of every magnitude, and many values of the magnitudes the faster steps serve.
TEST(FixedPointTextEquivalence, RandomExtendedValuesOfEveryMagnitude) {
  std::mt19937_64 random(7);
  std::uniform_int_distribution<int> all_exponents(-16445, 16383);
  std::uniform_int_distribution<int> near_exponents(-110, 60);
  int differences = 0;
  for (int i = 0; i < 100'000 && differences < kReportedDifferences; ++i) {
    const int exponent = i % 500 == 0 ? all_exponents(random) : near_exponents(random);
    const long double magnitude =
        std::ldexp(static_cast<long double>(random() | (std::uint64_t{1} << 63)), exponent - 63);
    const long double value = i % 2 == 0 ? magnitude : -magnitude;
    differences += CountDifferences(value);
    if (i % 10 == 0) differences += CountDifferences(value, kOtherFields);
  }
}

TEST(FixedPointTextEquivalence, RandomValuesOfTheSpectrumRange) {
  std::mt19937_64 random(11);
  std::uniform_real_distribution<double> positions(0, 100'000);
  std::uniform_real_distribution<double> intensities(-2, 2);
  std::uniform_int_distribution<int> scales(-12, 40);
  int differences = 0;
  for (int i = 0; i < 400'000 && differences < kReportedDifferences; ++i) {
    differences += CountDifferences(positions(random));
    // A double divided by a double in extended precision, as the normalisation computes.
    const long double quotient =
        static_cast<long double>(positions(random)) /
        static_cast<long double>(std::ldexp(intensities(random), scales(random)));
    differences += CountDifferences(quotient);
    differences += CountDifferences(std::ldexp(intensities(random), scales(random)));
  }
}

// Every tie k + 1/2 in the last decimal of both fields, and the extended and double values
// just around it: the values that round differently when a digit goes astray.
TEST(FixedPointTextEquivalence, ValuesNextToTies) {
  std::mt19937_64 random(13);
  int differences = 0;
  for (int i = 0; i < 200'000 && differences < kReportedDifferences; ++i) {
    const int decimals = i % 2 == 0 ? 2 : 5;
    const long double unit = std::pow(10.0L, -decimals);
    const auto units = static_cast<long double>(random() % (i % 3 == 0 ? 1'000 : 100'000'000));
    const long double tie = (units + 0.5L) * unit;
    for (const long double value :
         {tie, std::nextafter(tie, 0.0L), std::nextafter(tie, 1e300L),
          static_cast<long double>(static_cast<double>(tie)),
          static_cast<long double>(std::nextafter(static_cast<double>(tie), 0.0)),
          tie - tie * 1e-18L, tie + tie * 1e-18L, -tie}) {
      differences += CountDifferences(value);
    }
  }
}

TEST(FixedPointTextEquivalence, BoundariesAndSpecialValues) {
  constexpr long double kMax = std::numeric_limits<long double>::max();
  constexpr long double kTiny = std::numeric_limits<long double>::denorm_min();
  for (const long double value : {0.0L,
                                  -0.0L,
                                  kMax,
                                  -kMax,
                                  kTiny,
                                  std::numeric_limits<long double>::min(),
                                  1e36L,
                                  std::nextafter(1e36L, 0.0L),
                                  9.9999999999999999995e35L,
                                  0.5L,
                                  0.05L,
                                  0.005L,
                                  0.000005L,
                                  99.995L,
                                  999999.999995L,
                                  1e18L,
                                  1e19L,
                                  18446744073709551615.0L,
                                  std::ldexp(1.0L, 63),
                                  std::ldexp(1.0L, 64),
                                  std::ldexp(1.0L, 127),
                                  std::ldexp(1.0L, -67),
                                  std::ldexp(1.0L, -68),
                                  std::ldexp(1.0L, -120),
                                  std::ldexp(1.0L, -121),
                                  std::numeric_limits<long double>::infinity(),
                                  std::numeric_limits<long double>::quiet_NaN()}) {
    for (const long double signed_value : {value, -value}) {
      CountDifferences(signed_value);
      CountDifferences(signed_value, kOtherFields);
    }
  }
}

}  // namespace
}  // namespace quorvane::conversion

#endif  // LDBL_MANT_DIG == 64
