#include "platform/os_error.h"

#include "platform/io_error_texts.h"
#include "platform/io_result.h"
#include "platform/path_parts.h"

#include <sys/stat.h>

#include <cerrno>
#include <system_error>

namespace quorvane::platform {
namespace {

using namespace io_code;

bool ParentFolderExists(const std::string& path) {
  const std::string parent = SplitPath(path).folder;
  if (parent.empty()) return true;  // relative to the current folder
  struct stat info {};
  return ::stat(parent.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

int32_t OsErrorFromErrno(int error_number, const std::string& path) {
  switch (error_number) {
    case ENOENT:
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

std::string OsErrorText(int32_t os_error) {
  const IoErrorTexts* texts = FindIoErrorTexts(os_error);
  if (texts == nullptr || texts->system.empty()) texts = FindIoErrorTexts(kDeviceNotFunctioning);
  return std::string(texts->system);
}

int32_t WriteFailureCode(int error_number, const std::string& path) {
  return error_number == ENOSPC || error_number == EDQUOT || error_number == EFBIG
             ? kDiskFull
             : OsErrorFromErrno(error_number, path);
}

std::string ErrnoText(int error_number) {
  return std::generic_category().message(error_number);
}

}  // namespace quorvane::platform
