#pragma once

#include <functional>
#include <string>
#include <vector>

namespace quorvane::cli {

// Expands the command line's paths into the sources to convert: a file stands for itself; a
// folder for every regular file below it, recursively and in byte order of the paths, that is
// not itself a converted ".vxq" file. What cannot be read is passed to `report` (path, reason)
// and left out.
std::vector<std::string> ExpandSources(
    const std::vector<std::string>& paths,
    const std::function<void(const std::string&, const std::string&)>& report);

// True when `source` has a converted file next to it that is newer than the source itself.
bool HasNewerConvertedFile(const std::string& source);

}  // namespace quorvane::cli
