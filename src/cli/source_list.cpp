#include "cli/source_list.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <system_error>

#include "conversion/converted_record_name.h"
#include "platform/file_identity.h"
#include "platform/os_error.h"
#include "platform/path_parts.h"
#include "records/measurement_record.h"

namespace quorvane::cli {
namespace fs = std::filesystem;

namespace {

std::string LowerCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string Reason(const std::error_code& error, const std::string& path) {
  return platform::OsErrorText(platform::OsErrorFromErrno(error.value(), path));
}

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
  std::error_code error;
  fs::directory_iterator it(folder.path, error);
  if (error) {
    events.unreadable(folder.path, Reason(error, folder.path));
    return false;
  }
  bool all_read = true;
  for (; it != fs::directory_iterator(); it.increment(error)) {
    const std::string path = it->path().string();
    const std::string relative_path =
        (folder.relative_path.empty() ? "" : folder.relative_path + "/") +
        it->path().filename().string();
    std::error_code type_error;
    const fs::file_type own_type = it->symlink_status(type_error).type();
    if (!type_error && own_type == fs::file_type::directory) {
      if (!left_out || platform::IdentityOf(path) != left_out) {
        folders.push_back({path, relative_path});
      }
      continue;
    }
    const bool regular = !type_error && it->is_regular_file(type_error);
    const std::uintmax_t size = regular ? it->file_size(type_error) : 0;
    if (type_error) {
      // A link whose target is gone or that points at itself, or a file that vanished
      // between the listing and this look at it.
      events.unreadable(path, Reason(type_error, path));
      all_read = false;
    } else if (regular && !conversion::IsConvertedRecordName(path) && !IsSaveTemporaryName(path)) {
      if (size < records::MeasurementLayout::kSize) {
        not_records.push_back(path);
      } else {
        files.push_back({path, relative_path});
      }
    }
  }
  if (error) {
    events.unreadable(folder.path, Reason(error, folder.path));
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
  return LowerCase(platform::SplitPath(path).name).find(".vxq.saving-") != std::string::npos;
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
    std::error_code error;
    if (fs::is_directory(path, error)) {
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
  struct stat source_info {};
  struct stat converted_info {};
  if (::stat(source.c_str(), &source_info) != 0) return false;
  if (::stat(target.c_str(), &converted_info) != 0) return false;
  const auto source_time = source_info.st_mtim;
  const auto converted_time = converted_info.st_mtim;
  return converted_time.tv_sec > source_time.tv_sec ||
         (converted_time.tv_sec == source_time.tv_sec &&
          converted_time.tv_nsec > source_time.tv_nsec);
}

}  // namespace quorvane::cli
