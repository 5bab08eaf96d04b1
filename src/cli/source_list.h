#pragma once

#include <functional>
#include <string>
#include <vector>

namespace quorvane::cli {

// What the expansion of the command line's paths tells as it goes.
struct SourceListEvents {
  // A folder or file below a given folder that could not be read: its path and the
  // operating system's reason. The walk goes on with everything else.
  std::function<void(const std::string& path, const std::string& reason)> unreadable;
  // A file below a given folder that is too short to be a measurement record, so not taken:
  // lab folders hold notes, tables and pictures beside the records. Named in sorted order.
  std::function<void(const std::string& path)> not_a_record;
  // A folder, read without trouble, that holds nothing to convert.
  std::function<void(const std::string& folder)> nothing_to_convert;
  // A file or folder of the command line, or a file of a walked folder (through a link), that
  // is the output folder or lies inside it, so not taken: what is saved there is never
  // converted again.
  std::function<void(const std::string& path)> inside_output_folder;
};

// One source to convert.
struct SourceFile {
  std::string path;  // native path, as given or as found below a given folder
  // Its path below the folder it was found in, or a given file's own name: the place of its
  // converted record below an output folder.
  std::string relative_path;
  bool operator==(const SourceFile&) const = default;
};

// Expands the command line's paths into the sources to convert: a file stands for itself; a
// folder for every regular file below it, recursively and in byte order of the paths, that
// is at least one measurement record long and neither a converted record nor a save's
// temporary file. Links to folders are not followed, so a link that points back up cannot
// loop. With an `output_folder`, nothing inside it is taken: a walk does not enter it, and a
// link that leads into it is told as inside it.
std::vector<SourceFile> ExpandSources(const std::vector<std::string>& paths,
                                      const SourceListEvents& events,
                                      const std::string& output_folder = {});

// A name that a save of a converted record gives its temporary file, in progress or left behind
// by an interrupted save: the record's name (ending in ".vxq", in any case), ".saving-" and
// six letters or digits. Such a file is never a source; a user's file whose name merely looks
// like one (another suffix, ".saving-" somewhere else) is.
bool IsSaveTemporaryName(const std::string& path);

// True when `source` has a converted file at `target` that is newer than the source itself.
bool HasNewerConvertedFile(const std::string& source, const std::string& target);

}  // namespace quorvane::cli
