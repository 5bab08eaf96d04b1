/*
 * Turns errno values into the program's own I/O codes and into message text. The number alone
 * decides the code, except that ENOENT needs a fresh look at the disk and a write that runs out of
 * room gets a code of its own.
 */
#include "platform/os_error.h"

#include <sys/stat.h>

#include <cerrno>
#include <system_error>

#include "platform/files/path_parts.h"
#include "platform/io_result.h"

namespace quorvane::platform {
namespace {

using namespace io_code;

bool ParentFolderExists(const std::string& path) {
  const std::string parent = SplitPath(path).folder;
  if (parent.empty()) return true;  // relative to the current folder
  struct stat info {};
  // stat follows links, so a link to a folder counts as a folder.
  return ::stat(parent.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

int32_t OsErrorCode(int system_error, const std::string& path) {
  switch (system_error) {
    case ENOENT:
      // For "a/b.txt", kFileNotFound if "a" is a folder, else kPathNotFound. The check may
      // overwrite errno; `system_error` keeps the original.
      return ParentFolderExists(path) ? kFileNotFound : kPathNotFound;
    case ENOTDIR:
      return kPathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
      return kAccessDenied;
    case EMFILE:
    case ENFILE:
      return kTooManyOpenFiles;
    case EBADF:
      return kInvalidHandle;
    case ENOMEM:
      return kNotEnoughMemory;
    case EBUSY:
    case ETXTBSY:
      return kSharingViolation;
    case EEXIST:
      return kFileExists;
    case EINVAL:
      return kInvalidParameter;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return kDiskSpace;
    case ENAMETOOLONG:
      return kFileNameTooLong;
    case ELOOP:
      return kCannotResolveName;
    case EIO:
      return kDeviceError;
    default:
      return kDeviceNotFunctioning;
  }
}

// ENOSPC, EDQUOT and EFBIG are caught before OsErrorCode, which would give kDiskSpace.
int32_t WriteFailureCode(int system_error, const std::string& path) {
  return system_error == ENOSPC || system_error == EDQUOT || system_error == EFBIG
             ? kDiskFull
             : OsErrorCode(system_error, path);
}

std::string SystemErrorText(int system_error) {
  return std::generic_category().message(system_error);
}

}  // namespace quorvane::platform
