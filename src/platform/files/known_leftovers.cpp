/*
 * Lists a folder at the first request for it, then hands out and forgets the stored names that
 * belong to each target.
 */
#include "platform/files/known_leftovers.h"

#include <algorithm>
#include <iterator>

#include "platform/files/save_temporary_name.h"

namespace quorvane::platform {

std::vector<std::string> KnownLeftovers::TakeFor(const std::string& folder,
                                                 std::string_view target_name,
                                                 const ListTemporaries& list) {
  // Held during list() too, so a second thread waits for the listing; list must not call TakeFor
  // itself.
  const std::lock_guard lock(mutex_);
  auto known = folders_.find(folder);
  if (known == folders_.end()) known = folders_.emplace(folder, list()).first;
  std::vector<std::string>& names = known->second;
  // Other targets' names move to the front, leaving this target's at the tail to be cut off.
  const auto theirs = std::stable_partition(
      names.begin(), names.end(),
      [&](const std::string& name) { return !IsTemporaryNameOf(name, target_name); });
  std::vector<std::string> taken(std::make_move_iterator(theirs),
                                 std::make_move_iterator(names.end()));
  names.erase(theirs, names.end());
  return taken;
}

}  // namespace quorvane::platform
