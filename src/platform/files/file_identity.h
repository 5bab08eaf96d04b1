#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>

namespace quorvane::platform {

// What tells one file or folder from every other while it exists, whatever path names it:
// its device and its number there.
struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t number = 0;
  bool operator==(const FileIdentity&) const = default;
  auto operator<=>(const FileIdentity&) const = default;
};

// The identity of what the native path names, following links; nothing when it does not
// exist or cannot be looked at.
std::optional<FileIdentity> IdentityOf(const std::string& path);

// Whether the native path, with every link on its way resolved, is the folder `folder` or
// lies anywhere below it. A path that does not exist lies nowhere.
bool LiesWithin(const std::string& path, const FileIdentity& folder);

}  // namespace quorvane::platform
