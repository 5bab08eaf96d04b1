#pragma once

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "support/child_process.h"

namespace quorvane::testing {

// Exit status of a child that could not give up the superuser's rights.
inline constexpr int kCouldNotDropPrivileges = 99;

// Gives the files and folders below `path` to the user "nobody" when the test runs as the
// superuser, so that a child running as "nobody" owns them as a lab user owns their files.
inline void GiveToUnprivilegedUser(const std::string& path) {
  if (::geteuid() != 0) return;
  const passwd* nobody = ::getpwnam("nobody");
  if (nobody == nullptr) return;
  ::lchown(path.c_str(), nobody->pw_uid, nobody->pw_gid);
  std::error_code ignored;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(path, ignored)) {
    ::lchown(entry.path().c_str(), nobody->pw_uid, nobody->pw_gid);
  }
}

// Runs `body` in a forked child that, when the test runs as the superuser, first becomes the
// user "nobody", for whom permissions deny as they do for a lab user. Returns the child's
// wait status (see RunInChild); kCouldNotDropPrivileges when the change of user failed.
inline int RunUnprivileged(const std::function<int()>& body) {
  return RunInChild([&body] {
    if (::geteuid() == 0) {
      const passwd* nobody = ::getpwnam("nobody");
      if (nobody == nullptr || ::setgroups(0, nullptr) != 0 ||
          ::setresgid(nobody->pw_gid, nobody->pw_gid, nobody->pw_gid) != 0 ||
          ::setresuid(nobody->pw_uid, nobody->pw_uid, nobody->pw_uid) != 0) {
        return kCouldNotDropPrivileges;
      }
    }
    return body();
  });
}

}  // namespace quorvane::testing
