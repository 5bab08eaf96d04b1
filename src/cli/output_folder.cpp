#include "cli/output_folder.h"

#include "conversion/save_converted_file.h"
#include "platform/files/folder_creation.h"
#include "platform/files/path_parts.h"

namespace quorvane::cli {

std::string OutputFolder::TargetOf(const std::string& relative_path) const {
  return conversion::ConvertedFilePath(platform::JoinPath(folder_, relative_path));
}

void OutputFolder::MakeFoldersOf(const std::string& target) const {
  // The folder the user named is taken as the system finds it, also through a link.
  platform::MakeFolderWithParents(folder_);
  // The target was joined to the folder as this prefix shows it; what follows is mirrored.
  const std::string prefix = platform::JoinPath(folder_, "");
  const std::string folder = platform::SplitPath(target).folder;
  if (folder.size() > prefix.size() && folder.starts_with(prefix)) {
    platform::MakeFoldersBelow(folder_, folder.substr(prefix.size()));
  }
}

}  // namespace quorvane::cli
