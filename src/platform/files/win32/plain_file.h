#pragma once

#include <windows.h>

#include "platform/files/path_parts.h"

namespace quorvane::platform {

// NamesDevice (platform/files/path_parts.h) is true for a path in the device namespace
// ("\\.\pipe\...", "\\?\GLOBALROOT\..."), or with a reserved DOS device name in its last part,
// with or without an extension ("NUL.txt"). Such names are refused before anything is opened,
// so that no device is written and no pipe's server sees a client come and go.

// Whether an open handle is a plain file on a disk: not a device, pipe or console, not a
// folder and not a reparse point (a symbolic link or junction opened as itself). With
// `single_name`, a file with a second hard link is refused too, as its truncation would reach
// a file of another name.
bool IsPlainDiskFile(HANDLE file, bool single_name);

}  // namespace quorvane::platform
