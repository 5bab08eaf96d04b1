#include "platform/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>
#ifdef _WIN32
#include <windows.h>
#endif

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
  if (!RenameOver(temporary, path)) {
#ifdef _WIN32
    const auto code = static_cast<std::int32_t>(GetLastError());
#else
    const std::int32_t code = OsErrorFromErrno(errno, path);
#endif
    ::unlink(temporary.c_str());
    SetIoResult(code);
    return false;
  }
  SyncFolder(FolderOf(path));
  return true;
}

}  // namespace quorvane::platform
