#pragma once

#include <string>

namespace quorvane::cli {

// The folder that --output-dir names: where each record goes below it, and the folders it
// needs there.
class OutputFolder {
 public:
  explicit OutputFolder(std::string folder) : folder_(std::move(folder)) {}

  // The native path of the converted record of a source whose place below the folder is
  // `relative_path` (its path below the folder it was found in, or its own name).
  std::string TargetOf(const std::string& relative_path) const;

  // Makes the folders that `target`, made by TargetOf, lies in: the output folder and any
  // missing above it as "mkdir -p" does, then the mirrored ones below it without following
  // links, so that no record is saved through a link into another place. Raises
  // EFolderNotMade.
  void MakeFoldersOf(const std::string& target) const;

 private:
  std::string folder_;
};

}  // namespace quorvane::cli
