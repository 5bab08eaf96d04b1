/*
 * Builds and recognises the names of temporary save files. The building side shortens the target's
 * name with KeptPartOf and appends the infix and suffix; the recognising side takes the same
 * pieces off the end of a folder entry and compares what is left with KeptPartOf of the target, so
 * both sides depend on that one rule.
 */
#include "platform/files/save_temporary_name.h"

#include <algorithm>

#include "platform/files/path_parts.h"

namespace quorvane::platform {
namespace {

constexpr std::string_view kTemporaryInfix = ".saving-";
constexpr std::string_view kSuffixAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

bool IsUtf8Continuation(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The part of `target_name` a temporary name starts with: all of it when it leaves room for
// the ending, else its end, starting at a whole character.
std::string_view KeptPartOf(std::string_view target_name) {
  // 255 - 8 - 6 = 241 bytes: a 250-byte name loses its first 9, and more when the cut falls inside
  // a UTF-8 character, whose leftover bytes go too.
  constexpr std::size_t kRoom = kLongestFileName - kTemporaryInfix.size() - kTemporarySuffixLength;
  if (target_name.size() <= kRoom) return target_name;
  target_name.remove_prefix(target_name.size() - kRoom);
  while (!target_name.empty() && IsUtf8Continuation(target_name.front())) {
    target_name.remove_prefix(1);
  }
  return target_name;
}

}  // namespace

std::string TemporaryNamePrefixFor(const std::string& target_path) {
  const std::string name = SplitPath(target_path).name;
  std::string prefix = target_path.substr(0, target_path.size() - name.size());
  prefix += KeptPartOf(name);
  prefix += kTemporaryInfix;
  return prefix;
}

std::string TemporaryNameFor(const std::string& target_path,
                             std::span<const std::uint8_t, kTemporarySuffixLength> random) {
  std::string name = TemporaryNamePrefixFor(target_path);
  // Byte 70 becomes index 70 % 62 = 8, the letter I.
  for (const std::uint8_t byte : random) name += kSuffixAlphabet[byte % kSuffixAlphabet.size()];
  return name;
}

std::optional<std::string_view> TargetNameOfTemporary(std::string_view entry) {
  constexpr std::size_t kEndingLength = kTemporaryInfix.size() + kTemporarySuffixLength;
  // The lower bound, 14 bytes, keeps the subtraction below from wrapping round; an entry of
  // exactly 14 can give an empty target name, which is not the same as nullopt.
  if (entry.size() < kEndingLength || entry.size() > kLongestFileName) return std::nullopt;
  const std::string_view target_name = entry.substr(0, entry.size() - kEndingLength);
  std::string_view ending = entry.substr(target_name.size());
  if (!ending.starts_with(kTemporaryInfix)) return std::nullopt;
  ending.remove_prefix(kTemporaryInfix.size());
  const bool random_suffix = std::ranges::all_of(
      ending, [](char c) { return kSuffixAlphabet.find(c) != std::string_view::npos; });
  if (!random_suffix) return std::nullopt;
  return target_name;
}

bool IsTemporaryNameOf(std::string_view entry, std::string_view target_name) {
  const std::optional<std::string_view> named_after = TargetNameOfTemporary(entry);
  return named_after && *named_after == KeptPartOf(target_name);
}

}  // namespace quorvane::platform
