#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane::platform {

// What a run of many saves knows of the leftovers in the folders it saves to: each folder is
// listed once, at the first save into it, for the names of save temporaries, and each later
// save looks only at the names listed for its own target. A batch into a folder of thousands
// of records then lists it once instead of once a save. A leftover that appears in a folder
// after its listing (a save of another program that died meanwhile) is left for a later run.
// Safe to use from several threads.
class KnownLeftovers {
 public:
  // The names of save temporaries in the folder `folder`, as its entries' names.
  using ListTemporaries = std::function<std::vector<std::string>()>;

  // The names listed in `folder` that are temporary names of saves of `target_name`, each
  // given out once; the folder is listed with `list` when it is first asked for.
  std::vector<std::string> TakeFor(const std::string& folder, std::string_view target_name,
                                   const ListTemporaries& list);

 private:
  std::mutex mutex_;
  std::map<std::string, std::vector<std::string>, std::less<>> folders_;
};

}  // namespace quorvane::platform
