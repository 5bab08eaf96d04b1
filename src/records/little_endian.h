#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>

namespace quorvane::records {

// The one pair of helpers through which every multi-byte field is read and written:
// all values in the record files are little-endian, whatever the host.
template <typename T>
T LoadLittleEndian(std::span<const std::uint8_t, sizeof(T)> bytes) {
  using Bits = std::conditional_t<sizeof(T) == 8, std::uint64_t,
                                  std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint16_t>>;
  static_assert(sizeof(T) == sizeof(Bits));
  Bits bits = 0;
  // Shifted in at least 32 bits (a 16-bit value would be promoted to int) and cut back once.
  for (std::size_t i = 0; i < sizeof(T); ++i) {
    bits = static_cast<Bits>(bits | (static_cast<std::uint64_t>(bytes[i]) << (8 * i)));
  }
  return std::bit_cast<T>(bits);
}

template <typename T>
void StoreLittleEndian(std::span<std::uint8_t, sizeof(T)> bytes, T value) {
  using Bits = std::conditional_t<sizeof(T) == 8, std::uint64_t,
                                  std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint16_t>>;
  static_assert(sizeof(T) == sizeof(Bits));
  const Bits bits = std::bit_cast<Bits>(value);
  for (std::size_t i = 0; i < sizeof(T); ++i) bytes[i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

}  // namespace quorvane::records
