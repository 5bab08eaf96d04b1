#include "platform/files/save_steps.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <optional>
#include <random>
#include <string_view>
#include <vector>

#include "platform/errors.h"
#include "platform/files/descriptor_io.h"
#include "platform/files/known_leftovers.h"
#include "platform/files/path_parts.h"
#include "platform/files/save_temporary_name.h"
#include "platform/locale/text_encoding.h"
#include "platform/os_error.h"

#ifndef O_NOFOLLOW
#define O_NOFOLLOW 0
#endif

// The temporary file is, where the file system has them, a file without a name (O_TMPFILE)
// that vanishes if the process dies; it gets a name only when it is linked in: straight under
// the target's name when there is no file of that name, else under a temporary name that is
// renamed over the target. A named temporary file is locked (flock) by its writer for as long
// as the name exists, so that a later save can tell a live writer's file from one whose writer
// died before the rename: the lock ends with the process. Once the name is in place the folder
// is flushed.

namespace quorvane::platform {
namespace {

std::string FolderOf(const std::string& path) {
  std::string folder = SplitPath(path).folder;
  return folder.empty() ? "." : folder;
}

int Fd(const OwnedDescriptor& file) {
  return static_cast<int>(file.Get());
}

// A temporary name next to `path` with six letters or digits that no other process can guess.
std::string TemporaryName(const std::string& path) {
  std::uint8_t random[kTemporarySuffixLength] = {};
  if (::getrandom(random, sizeof random, 0) != static_cast<ssize_t>(sizeof random)) {
    std::random_device device;
    for (auto& byte : random) byte = static_cast<std::uint8_t>(device());
  }
  return TemporaryNameFor(path, random);
}

enum class FileLock { kHeld, kHeldByAnother, kNotAvailable };

FileLock TryLockFile(int fd) {
  for (;;) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return FileLock::kHeld;
    if (errno != EINTR)
      return errno == EWOULDBLOCK ? FileLock::kHeldByAnother : FileLock::kNotAvailable;
  }
}

struct FolderCloser {
  void operator()(DIR* folder) const { ::closedir(folder); }
};

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Removes the temporary file `leftover` when it is a regular file (never a link or anything
// else) that no live writer holds. It is opened for writing because a network file system
// that emulates flock grants an exclusive lock only on such a descriptor; opening changes
// nothing in the file. The lock is kept while the name is checked and removed, so a writer
// that has just created a file of that name finds it gone and takes another name.
void RemoveIfAbandoned(const std::string& leftover) {
  struct stat named {};
  if (::lstat(leftover.c_str(), &named) != 0 || !S_ISREG(named.st_mode)) return;
  const OwnedDescriptor file(
      ::open(leftover.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  struct stat opened {};
  if (!file.IsOpen() || ::fstat(Fd(file), &opened) != 0 || !SameFile(named, opened)) return;
  if (TryLockFile(Fd(file)) != FileLock::kHeld) return;
  if (::lstat(leftover.c_str(), &named) != 0 || !SameFile(named, opened)) return;
  ::unlink(leftover.c_str());
}

// The temporary file without a name; -1 with errno set. EOPNOTSUPP, EISDIR or EINVAL mean the
// file system has no such files.
int CreateUnnamedTemporary(const std::string& folder) {
#ifdef O_TMPFILE
  return ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
#else
  (void)folder;
  errno = EOPNOTSUPP;
  return -1;
#endif
}

bool HasNoUnnamedFiles(int error_number) {
  return error_number == EOPNOTSUPP || error_number == EISDIR || error_number == EINVAL;
}

// Whether `fd` is the file of that name; false with errno set when either cannot be looked at.
bool StillNamed(int fd, const std::string& name) {
  struct stat opened {};
  struct stat named {};
  return ::fstat(fd, &opened) == 0 && ::lstat(name.c_str(), &named) == 0 && SameFile(opened, named);
}

// Gives an unnamed file the name `name`, which must not exist. Linking through /proc needs
// no privilege, unlike AT_EMPTY_PATH, which serves where /proc is not mounted.
bool LinkUnnamed(int fd, const std::string& name) {
#ifdef __linux__
  const std::string proc_path = "/proc/self/fd/" + std::to_string(fd);
  if (::linkat(AT_FDCWD, proc_path.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
    return true;
  }
  if (errno != ENOENT) return false;
  return ::linkat(fd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0;
#else
  (void)fd;
  (void)name;
  errno = EOPNOTSUPP;
  return false;
#endif
}

}  // namespace

struct SaveSteps::State {
  std::string path;
  std::string folder_path;
  OwnedDescriptor folder;
  // What the new file takes over from the one it replaces.
  bool target_exists = false;
  mode_t mode = 0;
  gid_t group = 0;
  // The temporary file, and its name while it has one.
  std::optional<OwnedDescriptor> file;
  std::string name;

  int TemporaryFd() const { return file ? Fd(*file) : -1; }

  // Unless the save gets through, the temporary file's name is removed while the file is
  // still open and locked, and then the file is closed.
  void DropTemporary() {
    if (!name.empty()) ::unlink(name.c_str());
    name.clear();
    file.reset();
  }

  // A file under a fresh unpredictable name next to the target, locked; false with errno
  // set. O_EXCL and O_NOFOLLOW make sure it is a new file and not something planted at that
  // name. Between its creation and its lock another save may take it for a leftover and
  // remove it: a name lost that way is given up for another. A name that cannot be told to
  // be this file's is removed while the file is locked, so that no empty file stays behind;
  // only one that another save holds, and is removing, is left to that save.
  bool CreateNamed() {
    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
      std::string candidate = TemporaryName(path);
      file.reset();  // a file lost to another save; closed before errno of the next open
      file.emplace(
          ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
      if (TemporaryFd() < 0) {
        if (errno == EEXIST) continue;
        return false;
      }
      if (TryLockFile(TemporaryFd()) == FileLock::kHeldByAnother) continue;
      if (StillNamed(TemporaryFd(), candidate)) {
        name = std::move(candidate);
        return true;
      }
      ::unlink(candidate.c_str());
    }
    file.reset();
    errno = EEXIST;
    return false;
  }

  // Links the unnamed file in: straight under the target's name when there is no file of that
  // name (nothing is left behind even if the process dies now), else under a temporary name.
  Placed LinkIn(int32_t& code) {
    if (!target_exists) {
      if (LinkUnnamed(TemporaryFd(), path)) return Placed::kInPlace;
      if (errno != EEXIST) return Placed::kNeedsName;
    }
    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
      std::string candidate = TemporaryName(path);
      if (LinkUnnamed(TemporaryFd(), candidate)) {
        name = std::move(candidate);
        return RenameOver(code);
      }
      if (errno != EEXIST) return Placed::kNeedsName;
    }
    code = OsErrorCode(EEXIST, path);
    return Placed::kFailed;
  }

  // Gives the temporary file the target's name, replacing a file of that name in one step.
  // The file stays open, and so locked, until it has that name.
  Placed RenameOver(int32_t& code) {
    if (std::rename(name.c_str(), path.c_str()) != 0) {
      code = OsErrorCode(errno, path);
      return Placed::kFailed;
    }
    return Placed::kInPlace;
  }
};

SaveSteps::SaveSteps(const std::string& path) : state_(std::make_unique<State>()) {
  state_->path = path;
  state_->folder_path = FolderOf(path);
}

SaveSteps::~SaveSteps() {
  state_->DropTemporary();
}

int32_t SaveSteps::InspectTarget() {
  struct stat info {};
  if (::lstat(state_->path.c_str(), &info) != 0) return 0;  // creating reports any trouble
  if (!S_ISREG(info.st_mode)) throw ENotRegularFile(NativePathToUtf8(state_->path));
  state_->target_exists = true;
  state_->mode = info.st_mode & 07777;
  state_->group = info.st_gid;
  return 0;
}

// A missing or unreadable folder fails here with the code the target itself would have given.
int32_t SaveSteps::OpenFolder() {
  state_->folder.Reset(::open(state_->folder_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  return state_->folder.IsOpen() ? 0 : OsErrorCode(errno, state_->path);
}

namespace {

// The names in `folder` that pass `wanted`, read entry by entry without making a path of each
// name: a folder of thousands of records is read at every save that has no KnownLeftovers.
template <typename Wanted>
std::vector<std::string> NamesIn(const std::string& folder, const Wanted& wanted) {
  std::vector<std::string> names;
  const std::unique_ptr<DIR, FolderCloser> listing(::opendir(folder.c_str()));
  if (!listing) return names;
  while (const struct dirent* entry = ::readdir(listing.get())) {
    const std::string_view name = entry->d_name;
    if (wanted(name)) names.emplace_back(name);
  }
  return names;
}

}  // namespace

void SaveSteps::RemoveLeftovers(KnownLeftovers* known) {
  const std::string target_name = SplitPath(state_->path).name;
  const std::string& folder = state_->folder_path;
  const std::vector<std::string> leftovers =
      known != nullptr ? known->TakeFor(folder, target_name,
                                        [&folder] {
                                          return NamesIn(folder, [](std::string_view name) {
                                            return TargetNameOfTemporary(name).has_value();
                                          });
                                        })
                       : NamesIn(folder, [&target_name](std::string_view name) {
                           return IsTemporaryNameOf(name, target_name);
                         });
  for (const std::string& name : leftovers) RemoveIfAbandoned(JoinPath(folder, name));
}

// An unnamed file is locked before any name can reach it. Where locks are not available the
// file stays unlocked, and a later save, which cannot lock it either, leaves it alone. The
// temporary file lives in the target's folder, so a read-only folder fails here with the code
// the target itself would have given.
int32_t SaveSteps::CreateTemporary(bool unnamed) {
  state_->DropTemporary();
  if (unnamed) {
    state_->file.emplace(CreateUnnamedTemporary(state_->folder_path));
    if (state_->TemporaryFd() >= 0) {
      TryLockFile(state_->TemporaryFd());
      return 0;
    }
    if (!HasNoUnnamedFiles(errno)) return OsErrorCode(errno, state_->path);
  }
  return state_->CreateNamed() ? 0 : OsErrorCode(errno, state_->path);
}

// A private file stays private: the new file gets the mode and group of the one it replaces.
// When the group cannot be given (the user is not a member of it), the group gets no access
// rather than access it did not have.
int32_t SaveSteps::TakeOverAttributes() {
  if (!state_->target_exists) return 0;
  const int fd = state_->TemporaryFd();
  mode_t mode = state_->mode;
  if (::fchown(fd, static_cast<uid_t>(-1), state_->group) != 0) {
    mode &= ~static_cast<mode_t>(070);
  }
  return ::fchmod(fd, mode) == 0 ? 0 : OsErrorCode(errno, state_->path);
}

int32_t SaveSteps::Write(std::span<const std::uint8_t> bytes) {
  const Transfer written = WriteFully(*state_->file, bytes);
  return written.error == 0 ? 0 : WriteFailureCode(written.error, state_->path);
}

int32_t SaveSteps::Flush() {
  return ::fsync(state_->TemporaryFd()) == 0 ? 0 : WriteFailureCode(errno, state_->path);
}

// Once the file has the target's name it is closed. An error from close is not a failure of
// the save: the data were flushed by fsync before the file took the target's name, and fsync
// reports any error of writing them back; on Linux close writes nothing more, even on a
// network file system, which flushes only what is still unwritten, and the descriptor is
// released whatever close returns. A failure reported now would contradict the disk, where
// the complete new file is in place.
SaveSteps::Placed SaveSteps::PutInPlace(int32_t& code) {
  const Placed placed = state_->name.empty() ? state_->LinkIn(code) : state_->RenameOver(code);
  if (placed == Placed::kInPlace) {
    state_->name.clear();
    state_->file.reset();
  }
  return placed;
}

// Until the folder is flushed the name may be lost in a power failure although the file's
// data are on disk, so a flush that fails makes the save a failure, reported with the file in
// place. A file system without a flush of folders (EINVAL) has nothing more to wait for.
void SaveSteps::FlushFolder() {
  if (::fsync(Fd(state_->folder)) != 0 && errno != EINVAL) {
    throw ENotDurable(NativePathToUtf8(state_->path), SystemErrorText(errno));
  }
}

}  // namespace quorvane::platform
