/*
 * Builds and recognises the names of temporary save files. Both functions share one infix and one
 * alphabet, so a name made by the first passes the test of the second.
 */
#include "platform/save_temporary_name.h"

#include <algorithm>

namespace quorvane::platform {
namespace {

constexpr std::string_view kTemporaryInfix = ".saving-";
constexpr std::string_view kSuffixAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

}  // namespace

std::string TemporaryNameFor(const std::string& target_path,
                             std::span<const std::uint8_t, kTemporarySuffixLength> random) {
  std::string name = target_path + std::string(kTemporaryInfix);
  // The remainder maps each byte value onto one of the 62 characters: 64 gives index 2, "C".
  for (const std::uint8_t byte : random) name += kSuffixAlphabet[byte % kSuffixAlphabet.size()];
  return name;
}

bool IsTemporaryNameOf(std::string_view entry, std::string_view target_name) {
  // With the exact length settled first, six characters remain once both prefixes are gone:
  // "a.txt" needs 5 + 8 + 6 = 19.
  if (entry.size() != target_name.size() + kTemporaryInfix.size() + kTemporarySuffixLength) {
    return false;
  }
  if (!entry.starts_with(target_name)) return false;
  entry.remove_prefix(target_name.size());
  if (!entry.starts_with(kTemporaryInfix)) return false;
  entry.remove_prefix(kTemporaryInfix.size());
  return std::ranges::all_of(
      entry, [](char c) { return kSuffixAlphabet.find(c) != std::string_view::npos; });
}

}  // namespace quorvane::platform
