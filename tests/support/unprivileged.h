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

// The user "nobody", for whom permissions deny as they do for a lab user.
struct Identity {
  uid_t uid = 65534;
  gid_t gid = 65534;
};

// Looked up before forking: the user database is not safe to read in the child of a
// threaded process.
inline Identity Nobody() {
  Identity nobody;
  if (const passwd* entry = ::getpwnam("nobody")) {
    nobody.uid = entry->pw_uid;
    nobody.gid = entry->pw_gid;
  }
  return nobody;
}

// In a forked child: becomes `user` when running as the superuser; an ordinary user is
// already bound by permissions. False when the change failed.
inline bool DropPrivileges(const Identity& user) {
  if (::geteuid() != 0) return true;
  return ::setgroups(0, nullptr) == 0 && ::setresgid(user.gid, user.gid, user.gid) == 0 &&
         ::setresuid(user.uid, user.uid, user.uid) == 0;
}

// Gives the files and folders below `path` to the user "nobody" when the test runs as the
// superuser, so that a child running as "nobody" owns them as a lab user owns their files.
inline void GiveToUnprivilegedUser(const std::string& path) {
  if (::geteuid() != 0) return;
  const Identity nobody = Nobody();
  ::lchown(path.c_str(), nobody.uid, nobody.gid);
  std::error_code ignored;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(path, ignored)) {
    ::lchown(entry.path().c_str(), nobody.uid, nobody.gid);
  }
}

// Runs `body` in a forked child that, when the test runs as the superuser, first becomes the
// user "nobody". Returns the child's wait status (see RunInChild); kCouldNotDropPrivileges
// when the change of user failed.
inline int RunUnprivileged(const std::function<int()>& body) {
  const Identity nobody = Nobody();
  return RunInChild([&body, &nobody] {
    if (!DropPrivileges(nobody)) return kCouldNotDropPrivileges;
    return body();
  });
}

}  // namespace quorvane::testing
