/*
 * Asks the system anew on each call and keeps nothing in between. A failed lookup gives no value
 * for the login name, but an empty string for the host and operating system names.
 */
#include "platform/process/system_names.h"

#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <vector>

namespace quorvane::platform {

std::optional<std::string> RealUserLoginName() {
  const long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 1024);
  passwd entry{};
  passwd* found = nullptr;
  // The buffer grows until the entry fits; a large directory entry can exceed the hint.
  int error = 0;
  while ((error = ::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found)) ==
             ERANGE &&
         buffer.size() < (std::size_t{1} << 20)) {
    buffer.resize(buffer.size() * 2);
  }
  // An unknown user id is no error: the call returns 0 and leaves `found` null, so both are
  // tested.
  if (error != 0 || found == nullptr || found->pw_name == nullptr) return std::nullopt;
  return std::string(found->pw_name);
}

std::string HostName() {
  char name[HOST_NAME_MAX + 1] = {};
  // The last byte is held back and stays zero, so a truncated name still ends.
  if (::gethostname(name, sizeof name - 1) != 0) return {};
  return name;
}

std::string OperatingSystemName() {
  utsname system{};
  if (::uname(&system) != 0) return {};
  return system.sysname;
}

}  // namespace quorvane::platform
