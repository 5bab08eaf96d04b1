/*
 * Tests a handle that is already open, so the answer holds for the very file the caller goes on to
 * use, whatever its path names later.
 */
#include "platform/files/win32/plain_disk_file.h"

namespace quorvane::platform {

bool IsPlainDiskFile(HANDLE file, bool single_name) {
  if (::GetFileType(file) != FILE_TYPE_DISK) return false;
  BY_HANDLE_FILE_INFORMATION info{};
  // A file that cannot be queried counts as not plain.
  if (!::GetFileInformationByHandle(file, &info)) return false;
  if ((info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0) {
    return false;
  }
  return !single_name || info.nNumberOfLinks <= 1;
}

}  // namespace quorvane::platform
