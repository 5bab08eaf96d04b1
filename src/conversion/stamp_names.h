#pragma once

#include <functional>
#include <optional>
#include <string>

namespace quorvane::environment {
class TEnvironment;
}

namespace quorvane::platform {
class TextEncoding;
}

namespace quorvane::conversion {

// The names a converted record is stamped with, in the ANSI code page, each at most 255
// bytes and never ending inside a two-byte character.
struct StampNames {
  std::string system;    // OS
  std::string computer;  // COMPUTERNAME
  std::string user;      // USERNAME
};

// Where the names come from when the environment does not hold them, as on Linux, where
// USERNAME, COMPUTERNAME and OS are Windows variables that are normally not set. The texts
// are in the locale's character set.
struct PlatformNameSource {
  std::function<std::optional<std::string>()> login_name;  // nothing without a user entry
  std::function<std::string()> host_name;
  std::function<std::string()> system_name;
};

// The real user's login name, the host name and the operating system's name.
PlatformNameSource SystemNameSource();

// Each name is the snapshot's value when the snapshot holds the variable, even as the
// empty text; otherwise the platform's counterpart: the user's login name (else the
// snapshot's LOGNAME, else its USER), the host name and the system's name.
// The platform's names are turned into the ANSI code page of `encoding`. Looking a name up
// passes over every variable, so a run resolves its names once (ConversionContext), not for
// every file: the snapshot does not change while the program runs.
StampNames ResolveStampNames(const environment::TEnvironment* snapshot,
                             const PlatformNameSource& platform,
                             const platform::TextEncoding& encoding);

}  // namespace quorvane::conversion
