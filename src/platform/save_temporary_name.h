#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace quorvane::platform {

// The names of a save's temporary files, the same on every system so that a folder walk
// leaves them out and a later save finds the ones a crash left behind: "<target>.saving-"
// and six letters or digits that no other process can guess, in the target's folder.

inline constexpr int kTemporaryNameAttempts = 100;
inline constexpr std::size_t kTemporarySuffixLength = 6;

// A temporary name for a save of `target_path`, its suffix made from `random` bytes.
std::string TemporaryNameFor(const std::string& target_path,
                             std::span<const std::uint8_t, kTemporarySuffixLength> random);

// Whether a folder entry is named as a temporary file of a save of `target_name` is: exactly
// "<target_name>.saving-" and six characters of the suffix alphabet.
bool IsTemporaryNameOf(std::string_view entry, std::string_view target_name);

}  // namespace quorvane::platform
