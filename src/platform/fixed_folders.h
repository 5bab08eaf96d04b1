#pragma once

#include <string>

namespace quorvane::platform {

// The program's fixed folder, written C:\ZOKA in every message. On systems without drive
// letters it is $QUORVANE_DRIVE_C/ZOKA, or $HOME/ZOKA when that variable is not set.
std::string ZokaFolder();
std::string ZokaTempFolder();

// Native path of the exported picture and its name as messages show it.
std::string ExportedPicturePath();
inline constexpr const char* kExportedPictureDisplayName = "C:\\ZOKA\\xxxx.BMP";

// Native path of a scratch file of the normalisation (N.txt, D.txt, Dnorm.txt).
std::string ScratchFilePath(const std::string& file_name);

}  // namespace quorvane::platform

namespace quorvane::platform {
// The path as messages show it: inside the fixed folder, the Windows form "C:\ZOKA\...";
// any other path unchanged.
std::string DisplayPath(const std::string& native_path);
}  // namespace quorvane::platform
