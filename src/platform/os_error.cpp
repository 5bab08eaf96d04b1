#include "platform/os_error.h"

#include "platform/io_result.h"

#include <sys/stat.h>

#include <cerrno>
#include <system_error>

namespace quorvane::platform {
namespace {

bool ParentFolderExists(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return true;  // relative to the current folder
  const std::string parent = slash == 0 ? std::string("/") : path.substr(0, slash);
  struct stat info {};
  return ::stat(parent.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

int32_t OsErrorFromErrno(int error_number, const std::string& path) {
  switch (error_number) {
    case ENOENT:
      return ParentFolderExists(path) ? 2 : 3;
    case ENOTDIR:
      return 3;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
      return 5;
    case EMFILE:
    case ENFILE:
      return 4;
    case EBADF:
      return 6;
    case ENOMEM:
      return 8;
    case EBUSY:
    case ETXTBSY:
      return 32;
    case EEXIST:
      return 80;
    case EINVAL:
      return 87;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return 112;
    case ENAMETOOLONG:
      return 206;
    case ELOOP:
      return 1921;
    case EIO:
      return 1117;
    default:
      return 31;  // "A device attached to the system is not functioning."
  }
}

std::string OsErrorText(int32_t os_error) {
  switch (os_error) {
    case 2:
      return "The system cannot find the file specified";
    case 3:
      return "The system cannot find the path specified";
    case 4:
      return "The system cannot open the file";
    case 5:
      return "Access is denied";
    case 6:
      return "The handle is invalid";
    case 8:
      return "Not enough memory resources are available to process this command";
    case 32:
      return "The process cannot access the file because it is being used by another process";
    case 80:
      return "The file exists";
    case 87:
      return "The parameter is incorrect";
    case 112:
      return "There is not enough space on the disk";
    case 206:
      return "The filename or extension is too long";
    case 1117:
      return "The request could not be performed because of an I/O device error";
    case 1921:
      return "The name of the file cannot be resolved by the system";
    default:
      return "A device attached to the system is not functioning";
  }
}

int32_t WriteFailureCode(int error_number, const std::string& path) {
  return error_number == ENOSPC || error_number == EDQUOT || error_number == EFBIG
             ? io_code::kDiskFull
             : OsErrorFromErrno(error_number, path);
}

std::string ErrnoText(int error_number) {
  return std::generic_category().message(error_number);
}

}  // namespace quorvane::platform
