/*
 * Finds the numbered fields of a converted record. Each accessor turns 1-based numbers into a byte
 * offset and cuts a fixed-size span from Bytes() at that place. The offset functions hold the
 * range checks, so the const and non-const accessors reject the same numbers. The spans point into
 * the record itself; nothing is copied.
 */
#include "records/converted_record.h"

#include <algorithm>
#include <stdexcept>

namespace quorvane::records {
namespace {

// The enumerator's value is the position inside a triple: kUser of copy 2 lies at 3,054,593 + 93 +
// 2 x 31 = 3,054,748.
std::size_t NameOffset(TConvertedRecord::Name name, std::size_t copy) {
  if (copy < 1 || copy > 3) throw std::out_of_range("stamp copy number");
  return ConvertedLayout::kSystemName1 + (copy - 1) * ConvertedLayout::kTripleSize +
         static_cast<std::size_t>(name) * ConvertedLayout::kNameSize;
}

std::size_t DateOffset(std::size_t number) {
  if (number < 1 || number > 3) throw std::out_of_range("date number");
  return ConvertedLayout::kDate1 + (number - 1) * 8;
}

std::size_t UnscaledLineOffset(std::size_t k) {
  if (k < 1 || k > ConvertedLayout::kLineCapacity) throw std::out_of_range("spectrum line number");
  return ConvertedLayout::kUnscaledLines + (k - 1) * ConvertedLayout::kLineSize;
}

}  // namespace

void TConvertedRecord::ClearNormReserved() {
  auto field = Bytes().subspan<Layout::kNormReserved, Layout::kNormReservedSize>();
  std::fill(field.begin(), field.end(), std::uint8_t{0});
}

std::span<std::uint8_t, 31> TConvertedRecord::NameField(Name name, std::size_t copy) {
  // A subspan at a run-time offset loses its fixed extent; first<31>() gives it back, because
  // LoadCountedString<30> takes exactly 31 bytes.
  return Bytes().subspan(NameOffset(name, copy)).first<31>();
}
std::span<const std::uint8_t, 31> TConvertedRecord::NameField(Name name, std::size_t copy) const {
  return Bytes().subspan(NameOffset(name, copy)).first<31>();
}
std::span<std::uint8_t, 8> TConvertedRecord::DateField(std::size_t number) {
  return Bytes().subspan(DateOffset(number)).first<8>();
}
std::span<const std::uint8_t, 8> TConvertedRecord::DateField(std::size_t number) const {
  return Bytes().subspan(DateOffset(number)).first<8>();
}
std::span<std::uint8_t, ConvertedLayout::kLineSize> TConvertedRecord::UnscaledLineField(
    std::size_t k) {
  return Bytes().subspan(UnscaledLineOffset(k)).first<Layout::kLineSize>();
}
std::span<const std::uint8_t, ConvertedLayout::kLineSize> TConvertedRecord::UnscaledLineField(
    std::size_t k) const {
  return Bytes().subspan(UnscaledLineOffset(k)).first<Layout::kLineSize>();
}

}  // namespace quorvane::records
