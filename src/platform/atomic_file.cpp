#include "platform/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef _WIN32
#include <windows.h>
#else
#include <sys/random.h>
#endif

#include <cerrno>
#include <cstdio>
#include <random>

#include "platform/descriptor_io.h"
#include "platform/errors.h"
#include "platform/io_result.h"
#include "platform/os_error.h"
#include "platform/path_parts.h"
#include "platform/text_encoding.h"

#ifndef O_NOFOLLOW
#define O_NOFOLLOW 0
#endif

namespace quorvane::platform {
namespace {

constexpr int kNameAttempts = 100;

std::string FolderOf(const std::string& path) {
  std::string folder = SplitPath(path).folder;
  return folder.empty() ? "." : folder;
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

// Six letters or digits that no other process can guess.
std::string RandomSuffix() {
  static constexpr char kAlphabet[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  unsigned char random[6] = {};
#ifdef _WIN32
  const bool got = false;
#else
  const bool got = ::getrandom(random, sizeof random, 0) == static_cast<ssize_t>(sizeof random);
#endif
  if (!got) {
    std::random_device device;
    for (auto& byte : random) byte = static_cast<unsigned char>(device());
  }
  std::string suffix;
  for (const unsigned char byte : random) suffix += kAlphabet[byte % (sizeof kAlphabet - 1)];
  return suffix;
}

std::string TemporaryName(const std::string& path) {
  return path + ".saving-" + RandomSuffix();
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

// A temporary file under a fresh unpredictable name; O_EXCL and O_NOFOLLOW make sure it is
// a new file and not something planted at that name.
int CreateNamedTemporary(const std::string& path, std::string& name) {
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    name = TemporaryName(path);
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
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

// A private file stays private: the new file gets the mode and group of the one it replaces.
// When the group cannot be given (the user is not a member of it), the group gets no access
// rather than access it did not have.
bool KeepOwnership(int fd, const Target& target, const std::string& path, IoResult& io) {
#ifdef _WIN32
  (void)fd, (void)target, (void)path, (void)io;
  return true;
#else
  if (!target.exists) return true;
  mode_t mode = target.mode;
  if (::fchown(fd, static_cast<uid_t>(-1), target.group) != 0) mode &= ~static_cast<mode_t>(070);
  if (::fchmod(fd, mode) != 0) {
    io.Set(OsErrorFromErrno(errno, path));
    return false;
  }
  return true;
#endif
}

bool WriteAndFlush(int fd, std::span<const std::uint8_t> bytes, const std::string& path,
                   IoResult& io) {
  if (const Transfer written = WriteFully(fd, bytes); written.error != 0) {
    io.Set(WriteFailureCode(written.error, path));
    return false;
  }
  if (::fsync(fd) != 0) {
    io.Set(WriteFailureCode(errno, path));
    return false;
  }
  return true;
}

// Gives the temporary file the target's name, replacing a file of that name in one step.
bool RenameOver(const std::string& from, const std::string& to) {
#ifdef _WIN32
  // rename() refuses an existing target there.
  return MoveFileExA(from.c_str(), to.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
#else
  return std::rename(from.c_str(), to.c_str()) == 0;
#endif
}

int32_t RenameFailureCode(const std::string& path) {
#ifdef _WIN32
  (void)path;
  return static_cast<int32_t>(GetLastError());
#else
  return OsErrorFromErrno(errno, path);
#endif
}

void SyncFolder(const std::string& folder) {
#ifdef _WIN32
  (void)folder;  // MOVEFILE_WRITE_THROUGH has flushed the rename.
#else
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
#endif
}

// The temporary file while it is written: closed, and removed if it has a name, unless the
// save gets through.
class Temporary {
 public:
  ~Temporary() {
    if (fd >= 0) ::close(fd);
    if (!name.empty()) ::unlink(name.c_str());
  }
  // Closes the file and keeps its name; false with the code set when closing fails.
  bool Close(const std::string& path, IoResult& io) {
    const int result = ::close(fd);
    fd = -1;
    if (result != 0 && errno != EINTR) {
      io.Set(WriteFailureCode(errno, path));
      return false;
    }
    return true;
  }

  int fd = -1;
  std::string name;  // empty while the file has no name
};

enum class Linked { kAsTarget, kAsTemporary, kFailed, kNotPossible };

// Links the unnamed file in: straight under the target's name when there is no file of that
// name (nothing is left behind even if the process dies now), else under a temporary name.
Linked LinkIn(Temporary& file, const Target& target, const std::string& path, IoResult& io) {
  if (!target.exists) {
    if (LinkUnnamed(file.fd, path)) return Linked::kAsTarget;
    if (errno != EEXIST) return Linked::kNotPossible;
  }
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    const std::string name = TemporaryName(path);
    if (LinkUnnamed(file.fd, name)) {
      file.name = name;
      return Linked::kAsTemporary;
    }
    if (errno != EEXIST) return Linked::kNotPossible;
  }
  io.Set(OsErrorFromErrno(EEXIST, path));
  return Linked::kFailed;
}

}  // namespace

bool ReplaceFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes,
                           IoResult& io, SaveTemporary kind) {
  const Target target = InspectTarget(path);
  Temporary file;
  if (kind == SaveTemporary::kUnnamedWherePossible) {
    file.fd = CreateUnnamedTemporary(FolderOf(path));
    // The temporary file lives in the target's folder, so a missing or read-only folder fails
    // here with the code the target itself would have given.
    if (file.fd < 0 && !HasNoUnnamedFiles(errno)) {
      io.Set(OsErrorFromErrno(errno, path));
      return false;
    }
  }
  const bool unnamed = file.fd >= 0;
  if (!unnamed) {
    file.fd = CreateNamedTemporary(path, file.name);
    if (file.fd < 0) {
      file.name.clear();
      io.Set(OsErrorFromErrno(errno, path));
      return false;
    }
  }
  if (!KeepOwnership(file.fd, target, path, io) || !WriteAndFlush(file.fd, bytes, path, io)) {
    return false;
  }
  if (unnamed) {
    switch (LinkIn(file, target, path, io)) {
      case Linked::kAsTarget:
        if (!file.Close(path, io)) return false;
        SyncFolder(FolderOf(path));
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
  if (!file.Close(path, io)) return false;
  if (!RenameOver(file.name, path)) {
    io.Set(RenameFailureCode(path));
    return false;
  }
  file.name.clear();
  SyncFolder(FolderOf(path));
  return true;
}

}  // namespace quorvane::platform
