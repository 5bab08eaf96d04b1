#include "cli/source_list.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "conversion/converted_record_name.h"
#include "platform/files/file_identity.h"
#include "platform/files/folder_listing.h"
#include "platform/files/path_parts.h"
#include "platform/files/save_temporary_name.h"
#include "records/measurement_record.h"

namespace quorvane::cli {
namespace {

// The folder below a walked one that is not entered, when there is one.
using LeftOutFolder = std::optional<platform::FileIdentity>;

// Lists one folder: regular files (also through links) go to `files`, or to `not_records` when
// they are shorter than a measurement record (a README, a table, a picture), real subfolders
// other than `left_out` to `folders`. Returns false when the folder or one of its entries could
// not be read (a name too long for the system, a broken link); what was listed before a failure
// is kept.
bool ListFolder(const SourceFile& folder, const LeftOutFolder& left_out,
                std::vector<SourceFile>& files, std::vector<std::string>& not_records,
                std::vector<SourceFile>& folders, const SourceListEvents& events) {
  const platform::FolderListing listing = platform::ListFolder(folder.path);
  bool all_read = true;
  for (const platform::FolderEntry& entry : listing.entries) {
    const std::string relative_path =
        platform::JoinPath(folder.relative_path, platform::SplitPath(entry.path).name);
    switch (entry.kind) {
      case platform::FolderEntry::Kind::kFolder:
        if (!left_out || platform::IdentityOf(entry.path) != left_out) {
          folders.push_back({entry.path, relative_path});
        }
        break;
      case platform::FolderEntry::Kind::kUnreadable:
        events.unreadable(entry.path, entry.reason);
        all_read = false;
        break;
      case platform::FolderEntry::Kind::kFile:
        if (!conversion::IsConvertedRecordName(entry.path) && !IsSaveTemporaryName(entry.path)) {
          // A link may lead into the output folder, which the walk does not enter.
          if (left_out && platform::LiesWithin(entry.path, *left_out)) {
            if (events.inside_output_folder) events.inside_output_folder(entry.path);
          } else if (entry.size < records::MeasurementLayout::kSize) {
            not_records.push_back(entry.path);
          } else {
            files.push_back({entry.path, relative_path});
          }
        }
        break;
      case platform::FolderEntry::Kind::kOther:
        break;
    }
  }
  if (listing.failure) {
    events.unreadable(folder.path, *listing.failure);
    return false;
  }
  return all_read;
}

// Every source below `folder`. Each folder is opened on its own, so one that cannot be read
// costs only its own contents.
std::vector<SourceFile> WalkFolder(const std::string& folder, const LeftOutFolder& left_out,
                                   const SourceListEvents& events) {
  std::vector<SourceFile> files;
  std::vector<std::string> not_records;
  std::vector<SourceFile> pending{{folder, ""}};
  bool all_read = true;
  while (!pending.empty()) {
    const SourceFile next = std::move(pending.back());
    pending.pop_back();
    all_read = ListFolder(next, left_out, files, not_records, pending, events) && all_read;
  }
  std::sort(not_records.begin(), not_records.end());
  if (events.not_a_record) {
    for (const std::string& path : not_records) events.not_a_record(path);
  }
  if (files.empty() && all_read && events.nothing_to_convert) events.nothing_to_convert(folder);
  std::sort(files.begin(), files.end(),
            [](const SourceFile& a, const SourceFile& b) { return a.path < b.path; });
  return files;
}

}  // namespace

bool IsSaveTemporaryName(const std::string& path) {
  const std::string name = platform::SplitPath(path).name;
  const std::optional<std::string_view> target = platform::TargetNameOfTemporary(name);
  return target && conversion::IsConvertedRecordName(std::string(*target));
}

std::vector<SourceFile> ExpandSources(const std::vector<std::string>& paths,
                                      const SourceListEvents& events,
                                      const std::string& output_folder) {
  // A folder that does not exist yet holds nothing.
  const LeftOutFolder left_out =
      output_folder.empty() ? std::nullopt : platform::IdentityOf(output_folder);
  std::vector<SourceFile> sources;
  for (const std::string& path : paths) {
    if (left_out && platform::LiesWithin(path, *left_out)) {
      if (events.inside_output_folder) events.inside_output_folder(path);
      continue;
    }
    if (platform::IsFolder(path)) {
      const std::vector<SourceFile> found = WalkFolder(path, left_out, events);
      sources.insert(sources.end(), found.begin(), found.end());
    } else {
      // Files, and paths that do not exist, go to the conversion, which reports them.
      sources.push_back({path, platform::SplitPath(path).name});
    }
  }
  return sources;
}

bool HasNewerConvertedFile(const std::string& source, const std::string& target) {
  const std::optional<platform::ModificationTime> source_time = platform::LastModified(source);
  if (!source_time) return false;
  const std::optional<platform::ModificationTime> converted_time = platform::LastModified(target);
  return converted_time && *converted_time > *source_time;
}

}  // namespace quorvane::cli
