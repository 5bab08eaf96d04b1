#pragma once

#include <windows.h>

namespace quorvane::platform {

// Whether an open handle is a plain file on a disk: not a device, pipe or console, not a
// folder and not a reparse point (a symbolic link or junction opened as itself). With
// `single_name`, a file with a second hard link is refused too, as its truncation would reach
// a file of another name.
bool IsPlainDiskFile(HANDLE file, bool single_name);

}  // namespace quorvane::platform
