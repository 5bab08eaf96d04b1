// The scratch files' numbers are read without the C library where they are short
// (text/short_decimal.h); every value must be, bit for bit, the one the C library's
// correctly rounding reader gives: over every field the normalisation writes, over spectrum
// lines of every shape, and over the texts at the edges of the short reader's range.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <system_error>

#include "conversion/fixed_point_text.h"
#include "conversion/scratch_text_reader.h"
#include "platform/io_result.h"
#include "text/decimal_syntax.h"
#include "text/long_double_chars.h"
#include "text/short_decimal.h"

namespace quorvane::conversion {
namespace {

using text::DecimalNumber;
using text::ScanDecimal;
using text::ShortDecimalMagnitude;

// The significant bytes of a long double: ten of the x87 format, all of the others.
constexpr std::size_t kValueBytes = sizeof(long double) < 10 ? sizeof(long double) : 10;

bool SameBits(long double a, long double b) {
  return std::memcmp(&a, &b, kValueBytes) == 0;
}

// What the short reader makes of a text, checked against the C library's reader; true when
// the short reader took it.
bool ReadsAsTheCLibraryDoes(std::string_view text) {
  const std::optional<DecimalNumber> number = ScanDecimal(text);
  if (!number) {
    ADD_FAILURE() << "not a number: \"" << text << "\"";
    return false;
  }
  const std::optional<long double> fast = ShortDecimalMagnitude(*number);
  if (!fast) return false;
  const std::string_view digits = number->unsigned_text;
  long double expected = 0;
  const auto [end, error] =
      text::LongDoubleFromChars(digits.data(), digits.data() + digits.size(), expected);
  EXPECT_EQ(error, std::errc()) << text;
  EXPECT_EQ(end, digits.data() + digits.size()) << text;
  EXPECT_TRUE(SameBits(*fast, expected))
      << "\"" << text << "\": " << std::hexfloat << *fast << " instead of " << expected;
  return true;
}

std::string_view WithoutBlanks(const std::string& field) {
  std::string_view text(field);
  text.remove_prefix(text.find_first_not_of(' '));
  return text;
}

// Positions and intensities of every size the fields hold in fixed form, negative ones and
// those next to a tie among them.
TEST(ScratchNumberReading, EveryFixedPointFieldIsReadWithoutTheCLibraryAndAlike) {
  std::mt19937_64 random(28);
  std::uniform_real_distribution<double> position(-20000.0, 20000.0);
  std::uniform_int_distribution<int> exponent(-30, 62);
  std::uniform_int_distribution<int> units(0, 9'999'999);
  for (int i = 0; i < 20'000; ++i) {
    const long double values[] = {
        position(random),
        std::ldexp(static_cast<long double>(random()) / 0x1p64L, exponent(random)),
        -std::ldexp(static_cast<long double>(random()) / 0x1p64L, exponent(random)),
        // Halfway between two texts of the field, as far as the extended format can tell.
        (units(random) + 0.5L) / 100.0L,
        (units(random) + 0.5L) / 100'000.0L,
    };
    for (const long double value : values) {
      for (const auto& [width, decimals] : {std::pair{7, 2}, std::pair{7, 5}}) {
        const std::string field = FixedPointText(value, width, decimals);
        ASSERT_TRUE(ReadsAsTheCLibraryDoes(WithoutBlanks(field))) << field;
      }
    }
  }
}

// The exponent form is left to the C library, and reads alike for that reason; the forms
// of not-a-number and the infinities are no numbers at all.
TEST(ScratchNumberReading, ExponentFormsAreLeftToTheCLibrary) {
  for (const long double value : {1e36L, -4.56e100L, 9.96e4931L}) {
    const std::string field = FixedPointText(value, 7, 5);
    EXPECT_FALSE(ReadsAsTheCLibraryDoes(WithoutBlanks(field))) << field;
  }
  for (const char* text : {"Nan", "+Inf", "-Inf"}) EXPECT_FALSE(ScanDecimal(text)) << text;
}

// A spectrum line's numbers as users and instruments write them: any number of digits around
// the point, leading and trailing zeros, signs and exponents.
std::string RandomNumberText(std::mt19937_64& random) {
  std::uniform_int_distribution<int> count(0, 22);
  std::uniform_int_distribution<int> digit(0, 9);
  std::uniform_int_distribution<int> choice(0, 9);
  std::uniform_int_distribution<int> exponent(-40, 40);
  std::string text;
  if (choice(random) < 3) text += choice(random) < 5 ? '-' : '+';
  const int integer_digits = count(random);
  const int fraction_digits = integer_digits == 0 ? 1 + count(random) : count(random);
  for (int i = 0; i < integer_digits; ++i) text += static_cast<char>('0' + digit(random));
  if (fraction_digits > 0 || choice(random) < 2) text += '.';
  for (int i = 0; i < fraction_digits; ++i) {
    // Runs of zeros now and then, so that trailing and inner zeros are common.
    text += choice(random) < 3 ? '0' : static_cast<char>('0' + digit(random));
  }
  if (choice(random) < 3) {
    text += choice(random) < 5 ? 'e' : 'E';
    const int power = exponent(random);
    if (power < 0 || choice(random) < 3) text += power < 0 ? '-' : '+';
    text += std::to_string(std::abs(power));
  }
  return text;
}

TEST(ScratchNumberReading, RandomLineNumbersReadAlike) {
  std::mt19937_64 random(2027);
  int short_ones = 0;
  for (int i = 0; i < 100'000; ++i) {
    const std::string text = RandomNumberText(random);
    if (ReadsAsTheCLibraryDoes(text)) ++short_ones;
  }
  // Both readers meet often enough for the comparison to mean something.
  EXPECT_GT(short_ones, 20'000);
}

// 19 significant digits times 5^e land exactly halfway between two extended values whenever
// the product is an odd number of 65 bits: ties go to the even value, as in the C library.
TEST(ScratchNumberReading, ExactTiesRoundToEven) {
  std::mt19937_64 random(65);
  int ties = 0;
  for (int i = 0; i < 20'000; ++i) {
    // 2^64 / 5 to 2^65 / 5: times 5 this is a 65-bit product.
    const std::uint64_t low = 3'689'348'814'741'910'324ULL;
    const std::uint64_t digits = low + random() % low;
    if (digits % 2 == 0 || digits > 9'999'999'999'999'999'999ULL) continue;
    ASSERT_TRUE(ReadsAsTheCLibraryDoes(std::to_string(digits) + "0"));
    ASSERT_TRUE(ReadsAsTheCLibraryDoes(std::to_string(digits) + "e1"));
    ++ties;
  }
  EXPECT_GT(ties, 5'000);
}

// digits x 10^-k with a quotient digits x 2^m / 5^k of 65 bits whose fraction is 1/2 plus or
// minus 1/(2 x 5^k): as near to a tie of the extended format as a text of at most 19 digits
// comes, for every power the short reader takes, solved as digits x 2^m = (5^k +- 1) / 2
// modulo 5^k.
TEST(ScratchNumberReading, TextsNextToTiesOfEveryNegativePowerReadAlike) {
  __extension__ typedef unsigned __int128 Uint128;
  int texts = 0;
  Uint128 power = 1;
  for (int k = 1; k <= 26; ++k) {
    power *= 5;
    const Uint128 half_inverse = (power + 1) / 2;  // the inverse of 2 modulo 5^k
    for (const Uint128 target : {(power - 1) / 2, (power + 1) / 2}) {
      Uint128 residue = target;  // target x 2^-m modulo 5^k, m counting up from 0
      for (int m = 1; m < 127; ++m) {
        residue = residue * half_inverse % power;
        // The quotient has 65 bits: digits from 2^(64 - m) x 5^k on, below twice that.
        const Uint128 low = m <= 64 ? (power << (64 - m)) : (power >> (m - 64)) + 1;
        const Uint128 digits =
            residue + (low > residue ? (low - residue + power - 1) / power : 0) * power;
        if (digits >= 2 * low || digits >= 10'000'000'000'000'000'000ULL || digits == 0) continue;
        const auto text =
            std::to_string(static_cast<std::uint64_t>(digits)) + "e-" + std::to_string(k);
        ASSERT_TRUE(ReadsAsTheCLibraryDoes(text)) << text;
        ++texts;
      }
    }
  }
  // Every power meets such digits for a few shifts.
  EXPECT_GT(texts, 26 * 2);
}

TEST(ScratchNumberReading, TextsAtTheEdgesOfTheShortRangeReadAlike) {
  const struct {
    const char* text;
    bool short_reader;
  } cases[] = {
      {"9999999999999999999", true},        // the most digits taken
      {"18446744073709551615", false},      // 2^64 - 1: twenty digits
      {"1000000000000000000000000", true},  // trailing zeros are no digits
      {"0.000000000000000000000000000001", false},
      {"1.000000000000000000", true},
      {"1.0000000000000000001", false},
      {"00000000000000000000000012.5", true},
      {"9999999999999999999e27", true},
      {"9999999999999999999e28", false},
      {"1e27", true},
      {"1e28", false},
      {"1e-26", true},
      {"1e-27", false},
      {"9999999999999999999e-26", true},
      {"0.00000000000000000000000001", true},  // 10^-26
      {"1.5E+3", true},
      {"-.25e-007", true},
      {"5.", true},
      {"0", true},
      {"-0.000e-99999", true},
      {"1e-99999", false},
      {"1e99999", false},
      {"0.1", true},
      {"0.3", true},
      {"18446744073709551616e-19", false},
      {"1844674407370955161", true},
      {"3.1415926535897932385", false},
      {"3.141592653589793238", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReadsAsTheCLibraryDoes(c.text), c.short_reader) << c.text;
  }
}

// The reader of the scratch files meets the numbers in lines, blanks and line ends between.
TEST(ScratchNumberReading, TheScratchTextReaderGivesTheShortReadersValues) {
  platform::IoResult io;
  ScratchTextReader reader("  400.10  1234.567\r\n -0.50\t7e3\r\n0.00000001  12\r\n", io);
  for (const long double expected : {400.10L, 1234.567L, -0.50L, 7e3L, 0.00000001L, 12.0L}) {
    const long double value = reader.ReadNumber();
    EXPECT_TRUE(SameBits(value, expected)) << std::hexfloat << value << " for " << expected;
  }
  EXPECT_EQ(io.Fetch(), 0);
}

}  // namespace
}  // namespace quorvane::conversion
