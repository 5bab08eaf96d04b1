#include "platform/atomic_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <random>
#include <string_view>

#include "platform/descriptor_io.h"
#include "platform/errors.h"
#include "platform/io_result.h"
#include "platform/os_error.h"
#include "platform/path_parts.h"
#include "platform/save_temporary_name.h"
#include "platform/text_encoding.h"

#ifndef O_NOFOLLOW
#define O_NOFOLLOW 0
#endif

namespace quorvane::platform {
namespace {

std::string FolderOf(const std::string& path) {
  std::string folder = SplitPath(path).folder;
  return folder.empty() ? "." : folder;
}

int Fd(const OwnedDescriptor& file) {
  return static_cast<int>(file.Get());
}

// What the new file takes over from the one it replaces.
struct Target {
  bool exists = false;
  mode_t mode = 0;
  gid_t group = 0;
};

Target InspectTarget(const std::string& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) return {};  // creating the file reports any trouble
  if (!S_ISREG(info.st_mode)) throw ENotRegularFile(NativePathToUtf8(path));
  return {true, info.st_mode & 07777, info.st_gid};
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

// A temporary file that has a name is locked by its writer for as long as the name exists, so
// that a later save can tell a live writer's file from one whose writer died before the
// rename: the lock ends with the process.
enum class FileLock { kHeld, kHeldByAnother, kNotAvailable };

FileLock TryLockFile(int fd) {
  for (;;) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return FileLock::kHeld;
    if (errno != EINTR)
      return errno == EWOULDBLOCK ? FileLock::kHeldByAnother : FileLock::kNotAvailable;
  }
}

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

// A save that died between linking its temporary file and renaming it over the target left
// that file behind; the next save of the same target removes it. Whatever cannot be listed
// or removed stays for a later save: the save itself does not depend on it.
void RemoveLeftoverTemporaries(const std::string& folder, const std::string& path) {
  namespace fs = std::filesystem;
  const std::string target_name = SplitPath(path).name;
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    if (IsTemporaryNameOf(name, target_name)) RemoveIfAbandoned(folder + "/" + name);
  }
}

// The temporary file without a name, which vanishes with the process unless it is linked in.
// Returns -1 with errno set; EOPNOTSUPP, EISDIR or EINVAL mean the file system has no such
// files.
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

bool StillNamed(int fd, const std::string& name) {
  struct stat opened {};
  struct stat named {};
  return ::fstat(fd, &opened) == 0 && ::lstat(name.c_str(), &named) == 0 && SameFile(opened, named);
}

// The temporary file while it is written. Unless the save gets through, its name, if it has
// one, is removed while the file is still open and locked, and then the file is closed.
class Temporary {
 public:
  Temporary() = default;
  Temporary(const Temporary&) = delete;
  Temporary& operator=(const Temporary&) = delete;
  ~Temporary() {
    if (!name_.empty()) ::unlink(name_.c_str());
  }

  // A file without a name in `folder`, locked before any name can reach it; false with errno
  // set. Where locks are not available the file stays unlocked, and a later save, which
  // cannot lock it either, leaves it alone.
  bool CreateUnnamed(const std::string& folder) {
    file_.emplace(CreateUnnamedTemporary(folder));
    if (Fd() < 0) return false;
    TryLockFile(Fd());
    return true;
  }

  // A file under a fresh unpredictable name next to `path`, locked; false with errno set.
  // O_EXCL and O_NOFOLLOW make sure it is a new file and not something planted at that name.
  // Between its creation and its lock another save may take it for a leftover and remove it:
  // a name lost that way is given up for another.
  bool CreateNamed(const std::string& path) {
    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
      std::string name = TemporaryName(path);
      file_.reset();  // a file lost to another save; closed before errno of the next open
      file_.emplace(
          ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
      if (Fd() < 0) {
        if (errno == EEXIST) continue;
        return false;
      }
      if (TryLockFile(Fd()) != FileLock::kHeldByAnother && StillNamed(Fd(), name)) {
        name_ = std::move(name);
        return true;
      }
    }
    file_.reset();
    errno = EEXIST;
    return false;
  }

  int Fd() const { return file_ ? static_cast<int>(file_->Get()) : -1; }
  // The open file; only while Fd() is not -1.
  const OwnedDescriptor& File() const { return *file_; }
  // Empty while the file has no name.
  const std::string& Name() const { return name_; }
  void Named(std::string name) { name_ = std::move(name); }

  // The file has become the target: it keeps that name and is closed. An error from close is
  // not a failure of the save. The data were flushed by fsync before the file took the
  // target's name, and fsync reports any error of writing them back; on Linux close writes
  // nothing more, even on a network file system, which flushes only what is still unwritten,
  // and the descriptor is released whatever close returns. A failure reported now would
  // contradict the disk, where the complete new file is in place.
  void BecomeTarget() {
    name_.clear();
    file_.reset();
  }

 private:
  std::optional<OwnedDescriptor> file_;
  std::string name_;
};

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

// A private file stays private: the new file gets the mode and group of the one it replaces.
// When the group cannot be given (the user is not a member of it), the group gets no access
// rather than access it did not have.
bool KeepOwnership(int fd, const Target& target, const std::string& path, IoResult& io) {
  if (!target.exists) return true;
  mode_t mode = target.mode;
  if (::fchown(fd, static_cast<uid_t>(-1), target.group) != 0) mode &= ~static_cast<mode_t>(070);
  if (::fchmod(fd, mode) != 0) {
    io.Set(OsErrorCode(errno, path));
    return false;
  }
  return true;
}

bool WriteAndFlush(const OwnedDescriptor& file, std::span<const std::uint8_t> bytes,
                   const std::string& path, IoResult& io) {
  if (const Transfer written = WriteFully(file, bytes); written.error != 0) {
    io.Set(WriteFailureCode(written.error, path));
    return false;
  }
  if (::fsync(Fd(file)) != 0) {
    io.Set(WriteFailureCode(errno, path));
    return false;
  }
  return true;
}

// Gives the temporary file the target's name, replacing a file of that name in one step.
bool RenameOver(const std::string& from, const std::string& to) {
  return std::rename(from.c_str(), to.c_str()) == 0;
}

// Makes the new name of `path` durable. Until the folder is flushed the name may be lost in a
// power failure although the file's data are on disk, so a flush that fails makes the save a
// failure, reported with the file in place. A file system without a flush of folders
// (EINVAL) has nothing more to wait for.
void FlushFolder(const OwnedDescriptor& folder, const std::string& path) {
  if (::fsync(Fd(folder)) != 0 && errno != EINVAL) {
    throw ENotDurable(NativePathToUtf8(path), SystemErrorText(errno));
  }
}

enum class Linked { kAsTarget, kAsTemporary, kFailed, kNotPossible };

// Links the unnamed file in: straight under the target's name when there is no file of that
// name (nothing is left behind even if the process dies now), else under a temporary name.
Linked LinkIn(Temporary& file, const Target& target, const std::string& path, IoResult& io) {
  if (!target.exists) {
    if (LinkUnnamed(file.Fd(), path)) return Linked::kAsTarget;
    if (errno != EEXIST) return Linked::kNotPossible;
  }
  for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
    std::string name = TemporaryName(path);
    if (LinkUnnamed(file.Fd(), name)) {
      file.Named(std::move(name));
      return Linked::kAsTemporary;
    }
    if (errno != EEXIST) return Linked::kNotPossible;
  }
  io.Set(OsErrorCode(EEXIST, path));
  return Linked::kFailed;
}

}  // namespace

bool ReplaceFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes,
                           IoResult& io, SaveTemporary kind) {
  const Target target = InspectTarget(path);
  const std::string folder_path = FolderOf(path);
  // The folder is opened first: a save is complete only once the folder is flushed, and a
  // folder that cannot be opened for that fails the save before anything is written. A
  // missing or unreadable folder fails here with the code the target itself would have given.
  const OwnedDescriptor folder(::open(folder_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folder.IsOpen()) {
    io.Set(OsErrorCode(errno, path));
    return false;
  }
  RemoveLeftoverTemporaries(folder_path, path);
  Temporary file;
  if (kind == SaveTemporary::kUnnamedWherePossible && !file.CreateUnnamed(folder_path) &&
      !HasNoUnnamedFiles(errno)) {
    // The temporary file lives in the target's folder, so a read-only folder fails here with
    // the code the target itself would have given.
    io.Set(OsErrorCode(errno, path));
    return false;
  }
  const bool unnamed = file.Fd() >= 0;
  if (!unnamed && !file.CreateNamed(path)) {
    io.Set(OsErrorCode(errno, path));
    return false;
  }
  if (!KeepOwnership(file.Fd(), target, path, io) || !WriteAndFlush(file.File(), bytes, path, io)) {
    return false;
  }
  if (unnamed) {
    switch (LinkIn(file, target, path, io)) {
      case Linked::kAsTarget:
        file.BecomeTarget();
        FlushFolder(folder, path);
        return true;
      case Linked::kAsTemporary:
        break;
      case Linked::kFailed:
        return false;
      case Linked::kNotPossible:
        // Neither /proc nor the privilege for AT_EMPTY_PATH: write the file again, named.
        return ReplaceFileAtomically(path, bytes, io, SaveTemporary::kNamed);
    }
  }
  // The temporary file stays open, and so locked, until it has the target's name.
  if (!RenameOver(file.Name(), path)) {
    io.Set(OsErrorCode(errno, path));
    return false;
  }
  file.BecomeTarget();
  FlushFolder(folder, path);
  return true;
}

}  // namespace quorvane::platform
