#include "cli/source_list.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "conversion/converted_record_name.h"
#include "conversion/save_converted_file.h"
#include "platform/folder_listing.h"
#include "platform/path_parts.h"
#include "records/measurement_record.h"

namespace quorvane::cli {
namespace {

std::string LowerCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Lists one folder: regular files (also through links) go to `files`, or to `not_records` when
// they are shorter than a measurement record (a README, a table, a picture), real subfolders
// to `folders`. Returns false when the folder or one of its entries could not be read (a name too
// long for the system, a broken link); what was listed before a failure is kept.
bool ListFolder(const std::string& folder, std::vector<std::string>& files,
                std::vector<std::string>& not_records, std::vector<std::string>& folders,
                const SourceListEvents& events) {
  const platform::FolderListing listing = platform::ListFolder(folder);
  bool all_read = true;
  for (const platform::FolderEntry& entry : listing.entries) {
    switch (entry.kind) {
      case platform::FolderEntry::Kind::kFolder:
        folders.push_back(entry.path);
        break;
      case platform::FolderEntry::Kind::kUnreadable:
        events.unreadable(entry.path, entry.reason);
        all_read = false;
        break;
      case platform::FolderEntry::Kind::kFile:
        if (!conversion::IsConvertedRecordName(entry.path) && !IsSaveTemporaryName(entry.path)) {
          (entry.size < records::MeasurementLayout::kSize ? not_records : files)
              .push_back(entry.path);
        }
        break;
      case platform::FolderEntry::Kind::kOther:
        break;
    }
  }
  if (listing.failure) {
    events.unreadable(folder, *listing.failure);
    return false;
  }
  return all_read;
}

// Every source below `folder`. Each folder is opened on its own, so one that cannot be read
// costs only its own contents.
std::vector<std::string> WalkFolder(const std::string& folder, const SourceListEvents& events) {
  std::vector<std::string> files;
  std::vector<std::string> not_records;
  std::vector<std::string> pending{folder};
  bool all_read = true;
  while (!pending.empty()) {
    const std::string next = std::move(pending.back());
    pending.pop_back();
    all_read = ListFolder(next, files, not_records, pending, events) && all_read;
  }
  std::sort(not_records.begin(), not_records.end());
  if (events.not_a_record) {
    for (const std::string& path : not_records) events.not_a_record(path);
  }
  if (files.empty() && all_read && events.nothing_to_convert) events.nothing_to_convert(folder);
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

bool IsSaveTemporaryName(const std::string& path) {
  return LowerCase(platform::SplitPath(path).name).find(".vxq.saving-") != std::string::npos;
}

std::vector<std::string> ExpandSources(const std::vector<std::string>& paths,
                                       const SourceListEvents& events) {
  std::vector<std::string> sources;
  for (const std::string& path : paths) {
    if (platform::IsFolder(path)) {
      const std::vector<std::string> found = WalkFolder(path, events);
      sources.insert(sources.end(), found.begin(), found.end());
    } else {
      // Files, and paths that do not exist, go to the conversion, which reports them.
      sources.push_back(path);
    }
  }
  return sources;
}

bool HasNewerConvertedFile(const std::string& source) {
  const std::optional<platform::ModificationTime> source_time = platform::LastModified(source);
  if (!source_time) return false;
  const std::optional<platform::ModificationTime> converted_time =
      platform::LastModified(conversion::ConvertedFilePath(source));
  return converted_time && *converted_time > *source_time;
}

}  // namespace quorvane::cli
