#pragma once

#include <optional>
#include <string>

namespace quorvane::platform {

// Why the file at this native path cannot be opened for reading, in the system's words
// ("No such file or directory", "Permission denied", "Is a directory"); nothing when it can.
// Nothing is read and the file is closed again at once.
std::optional<std::string> WhyFileIsUnreadable(const std::string& native_path);

}  // namespace quorvane::platform
