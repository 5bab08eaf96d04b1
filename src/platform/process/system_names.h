#pragma once

#include <optional>
#include <string>

namespace quorvane::platform {

// The platform's own names for what Windows keeps in the variables USERNAME, COMPUTERNAME
// and OS, in the process's own character set (the locale's on POSIX systems, the ANSI code
// page on Windows). They stand in for the variables where the environment does not hold them.

// The login name of the process's user (on POSIX systems the real user's, from the user
// database); nothing when the system cannot tell it.
std::optional<std::string> RealUserLoginName();

// The computer's name: the host name on POSIX systems, the NetBIOS name on Windows.
std::string HostName();

// The operating system's name: as uname gives it ("Linux"); "Windows_NT" on Windows, as its
// variable OS says.
std::string OperatingSystemName();

}  // namespace quorvane::platform
