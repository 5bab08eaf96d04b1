#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quorvane::platform {

// The names of a save's temporary files, the same on every system so that a folder walk
// leaves them out and a later save finds the ones a crash left behind: the target's name,
// ".saving-" and six letters or digits that no other process can guess, in the target's
// folder.
//
// A temporary name fits wherever the target's name fits: when the target's name is too long
// to take the ending within the longest name a file system allows (255 bytes), the start of
// the target's name gives way, so that its ending (".vxq") stays and a folder walk still
// knows the file for what it is. Two long targets that end alike then share their leftovers'
// names; a save removes only the leftovers that no live writer holds, so this costs nothing.

inline constexpr int kTemporaryNameAttempts = 100;
inline constexpr std::size_t kTemporarySuffixLength = 6;
// The longest file name, in bytes, that every file system the program meets takes (in UTF-16
// units on Windows, of which a name never has more than it has UTF-8 bytes).
inline constexpr std::size_t kLongestFileName = 255;

// The path of a temporary file of a save of `target_path` up to its random suffix.
std::string TemporaryNamePrefixFor(const std::string& target_path);

// A temporary name for a save of `target_path`, its suffix made from `random` bytes.
std::string TemporaryNameFor(const std::string& target_path,
                             std::span<const std::uint8_t, kTemporarySuffixLength> random);

// The target's name a folder entry is named as a temporary file of a save of (of a long
// target, the end of its name that the temporary name keeps), when it is named as one: that
// name, ".saving-" and six characters of the suffix alphabet.
std::optional<std::string_view> TargetNameOfTemporary(std::string_view entry);

// Whether a folder entry is named as a temporary file of a save of `target_name`.
bool IsTemporaryNameOf(std::string_view entry, std::string_view target_name);

}  // namespace quorvane::platform
