#include "platform/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/binary_file.h"
#include "platform/io_result.h"
#include "platform/os_error.h"

namespace quorvane::platform {
namespace {

std::string FolderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

void SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool ReplaceFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes) {
  const std::string temporary = path + ".saving-" + std::to_string(::getpid());
  BinaryFile file;
  // The temporary file lives in the target's folder, so a missing or read-only folder fails
  // here with the code the target itself would have given.
  file.Create(temporary);
  if (!file.IsOpen()) return false;
  const bool written = file.Write(bytes) && file.Sync();
  file.Close();
  if (!written || PeekIoResult() != 0) {
    const std::int32_t code = FetchIoResult();
    ::unlink(temporary.c_str());
    SetIoResult(code == 0 ? io_code::kDiskFull : code);
    return false;
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    const std::int32_t code = OsErrorFromErrno(errno, path);
    ::unlink(temporary.c_str());
    SetIoResult(code);
    return false;
  }
  SyncFolder(FolderOf(path));
  return true;
}

}  // namespace quorvane::platform
