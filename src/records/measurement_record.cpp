/*
 * Turns 1-based line and short text numbers into places in the record, and throws
 * std::out_of_range before a span is formed for a number outside the range.
 */
#include "records/measurement_record.h"

#include <stdexcept>

namespace quorvane::records {

std::size_t TMeasurementRecord::LineOffset(std::size_t k) {
  if (k < 1 || k > Layout::kLineCapacity) throw std::out_of_range("spectrum line number");
  return Layout::kLines + (k - 1) * Layout::kLineSize;
}

std::span<std::uint8_t, 31> TMeasurementRecord::ShortTextField(std::size_t number) {
  if (number < 1 || number > Layout::kShortTextCount) throw std::out_of_range("short text number");
  // Text 6 starts at 2,544,350 + 5 x 31 = 2,544,505 and ends where Mode begins.
  return std::span<std::uint8_t, kSize>(bytes_)
      .subspan(Layout::kShortText1 + (number - 1) * 31)
      .first<31>();
}

std::span<const std::uint8_t, 31> TMeasurementRecord::ShortTextField(std::size_t number) const {
  if (number < 1 || number > Layout::kShortTextCount) throw std::out_of_range("short text number");
  return std::span<const std::uint8_t, kSize>(bytes_)
      .subspan(Layout::kShortText1 + (number - 1) * 31)
      .first<31>();
}

}  // namespace quorvane::records
