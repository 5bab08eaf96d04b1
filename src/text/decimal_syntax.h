#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace quorvane::text {

// Numbers in a line are separated by blanks: every byte up to 32, control characters included.
inline bool IsBlank(char c) {
  return static_cast<unsigned char>(c) <= 32;
}

// A decimal number as the program reads it back from text: an optional "+" or "-", digits,
// optionally "." and digits, with at least one digit on one side of the point ("5." and ".5"
// are numbers, "." is not), then optionally "E" or "e", an optional sign and at least one
// digit. Nothing may stand before or after it: no blank, no decimal comma, and none of the
// "inf", "nan" or hexadecimal forms that std::from_chars alone would take.
struct DecimalNumber {
  bool negative = false;
  // The number after its sign, exponent included: "1.5e3" of "-1.5e3".
  std::string_view unsigned_text;
  // The digits and the point before the exponent: "1.5" of "-1.5e3".
  std::string_view mantissa;
  std::size_t fraction_digits = 0;
  // The written exponent, 0 without one. One of a million or more in size is held at some
  // value of at least a million, which is all a range check needs, and never wraps.
  std::int64_t exponent = 0;
};

// The parts of `text` when the whole of it is a number in the syntax above.
std::optional<DecimalNumber> ScanDecimal(std::string_view text);

// Where the number's first significant digit stands as a power of ten: 2 for "123", -2 for
// "0.05", 3 for "1.5e3"; below 0 for zero. It tells a number too large for a floating type
// from one too small.
std::int64_t DecimalMagnitude(const DecimalNumber& number);

// What becomes of a number too small in size for the floating type (it is never one that is
// written as zero, which always converts).
enum class DecimalUnderflow {
  // It is a zero of its sign. The scratch files are read so: "1e-99999" is 0.
  kReadsAsZero,
  // It is not taken, as a number too large never is. The inspector reads measurement lines
  // so: a value a double cannot hold gives no point.
  kIsRejected,
};

// The value of a number in the syntax above, rounded to the nearest double or long double
// the same way under every locale. A number too large for the type gives nothing; one too
// small is treated as `underflow` says.
template <typename Float>
std::optional<Float> DecimalValue(const DecimalNumber& number, DecimalUnderflow underflow);

// ScanDecimal and DecimalValue in one: nothing when `text` is not a number or gives no value.
template <typename Float>
std::optional<Float> ParseDecimal(std::string_view text, DecimalUnderflow underflow) {
  const std::optional<DecimalNumber> number = ScanDecimal(text);
  if (!number) return std::nullopt;
  return DecimalValue<Float>(*number, underflow);
}

extern template std::optional<double> DecimalValue<double>(const DecimalNumber&, DecimalUnderflow);
extern template std::optional<long double> DecimalValue<long double>(const DecimalNumber&,
                                                                     DecimalUnderflow);

}  // namespace quorvane::text
