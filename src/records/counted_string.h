#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace quorvane::records {

// A fixed-capacity 8-bit string: a length byte followed by N character bytes in the
// ANSI code page. Bytes after the length are not significant.
template <std::size_t N>
class CountedString {
  static_assert(N >= 1 && N <= 255);

 public:
  static constexpr std::size_t kCapacity = N;
  static constexpr std::size_t kSize = N + 1;

  CountedString() = default;
  explicit CountedString(std::string_view text) { Assign(text); }

  // A length byte above the capacity is taken as the capacity: nothing is read outside.
  std::string_view Text() const {
    return {reinterpret_cast<const char*>(bytes_.data() + 1), Length()};
  }
  std::size_t Length() const { return std::min<std::size_t>(bytes_[0], N); }
  std::string Str() const { return std::string(Text()); }

  // Storing a longer text keeps its first N characters.
  void Assign(std::string_view text) {
    const std::size_t length = std::min(text.size(), N);
    bytes_[0] = static_cast<std::uint8_t>(length);
    std::copy_n(text.data(), length, bytes_.begin() + 1);
  }

  std::span<std::uint8_t, kSize> Bytes() { return bytes_; }
  std::span<const std::uint8_t, kSize> Bytes() const { return bytes_; }

 private:
  std::array<std::uint8_t, kSize> bytes_{};
};

// Reads and writes a counted string stored inside a larger byte buffer. The view reads the
// characters in place and lives as long as the buffer does.
template <std::size_t N>
std::string_view CountedStringView(std::span<const std::uint8_t, N + 1> field) {
  const std::size_t length = std::min<std::size_t>(field[0], N);
  return {reinterpret_cast<const char*>(field.data() + 1), length};
}

template <std::size_t N>
std::string LoadCountedString(std::span<const std::uint8_t, N + 1> field) {
  return std::string(CountedStringView<N>(field));
}

template <std::size_t N>
void StoreCountedString(std::span<std::uint8_t, N + 1> field, std::string_view text) {
  const std::size_t length = std::min(text.size(), N);
  field[0] = static_cast<std::uint8_t>(length);
  std::copy_n(text.data(), length, field.begin() + 1);
}

}  // namespace quorvane::records
