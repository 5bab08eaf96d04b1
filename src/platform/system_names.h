#pragma once

#include <optional>
#include <string>

namespace quorvane::platform {

// The platform's own names for what Windows keeps in the variables USERNAME, COMPUTERNAME
// and OS, in the locale's character set.

// The login name of the process's real user from the user database; nothing when the
// database holds no entry for the user id.
std::optional<std::string> RealUserLoginName();

// The computer's host name.
std::string HostName();

// The operating system's name as uname gives it ("Linux").
std::string OperatingSystemName();

}  // namespace quorvane::platform
