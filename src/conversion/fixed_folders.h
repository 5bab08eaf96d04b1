#pragma once

#include <string>

namespace quorvane::conversion {

inline constexpr const char* kExportedPictureDisplayName = "C:\\ZOKA\\xxxx.BMP";

// The program's fixed folder, written C:\ZOKA in every message, and the files in it. On
// systems without drive letters, drive C: is a folder of the user's (StartupSettings).
class FixedFolders {
 public:
  explicit FixedFolders(std::string drive_c);

  const std::string& Zoka() const { return zoka_; }
  const std::string& ZokaTemp() const { return zoka_temp_; }
  // Native path of the exported picture; messages show it as kExportedPictureDisplayName.
  const std::string& ExportedPicture() const { return exported_picture_; }
  // Native path of a scratch file of the normalisation (N.txt, D.txt, Dnorm.txt).
  std::string ScratchFile(const std::string& file_name) const;

  // The path as messages show it: inside the fixed folder, the Windows form "C:\ZOKA\...";
  // any other path unchanged.
  std::string DisplayPath(const std::string& native_path) const;

 private:
  std::string zoka_;
  std::string zoka_temp_;
  std::string exported_picture_;
};

}  // namespace quorvane::conversion
