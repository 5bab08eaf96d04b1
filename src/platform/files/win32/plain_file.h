#pragma once

#include <windows.h>

#include <string_view>

namespace quorvane::platform {

// Whether a path names a device or pipe rather than a file on a disk: a path in the device
// namespace ("\\.\pipe\...", "\\?\GLOBALROOT\..."), or a reserved DOS device name such as CON,
// NUL, COM1 or LPT1 in its last part, with or without an extension ("NUL.txt"), as the system
// reads it. Such names are refused before anything is opened, so that no device is written and
// no pipe's server sees a client come and go.
bool NamesDevice(std::string_view path);

// Whether an open handle is a plain file on a disk: not a device, pipe or console, not a
// folder and not a reparse point (a symbolic link or junction opened as itself). With
// `single_name`, a file with a second hard link is refused too, as its truncation would reach
// a file of another name.
bool IsPlainDiskFile(HANDLE file, bool single_name);

}  // namespace quorvane::platform
