#include "cli/source_list.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "conversion/save_converted_file.h"

namespace quorvane::cli {
namespace fs = std::filesystem;

namespace {

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

void AddFolder(const std::string& folder, std::vector<std::string>& sources,
               const std::function<void(const std::string&, const std::string&)>& report) {
  std::vector<std::string> found;
  std::error_code error;
  // Links to folders are not followed, so a link that points back up cannot loop.
  fs::recursive_directory_iterator it(folder, fs::directory_options::none, error);
  if (error) {
    report(folder, error.message());
    return;
  }
  for (; it != fs::recursive_directory_iterator(); it.increment(error)) {
    if (error) {
      report(it->path().string(), error.message());
      error.clear();
      it.pop(error);
      if (error) break;
      continue;
    }
    const std::string path = it->path().string();
    std::error_code status_error;
    const bool regular = it->is_regular_file(status_error);
    if (status_error) {
      // A dangling link or one that points at itself.
      report(path, status_error.message());
      continue;
    }
    if (regular && !EndsWith(path, ".vxq")) found.push_back(path);
  }
  if (error) report(folder, error.message());
  std::sort(found.begin(), found.end());
  sources.insert(sources.end(), found.begin(), found.end());
}

}  // namespace

std::vector<std::string> ExpandSources(
    const std::vector<std::string>& paths,
    const std::function<void(const std::string&, const std::string&)>& report) {
  std::vector<std::string> sources;
  for (const std::string& path : paths) {
    std::error_code error;
    if (fs::is_directory(path, error)) {
      AddFolder(path, sources, report);
    } else {
      // Files, and paths that do not exist, go to the conversion, which reports them.
      sources.push_back(path);
    }
  }
  return sources;
}

bool HasNewerConvertedFile(const std::string& source) {
  struct stat source_info {};
  struct stat converted_info {};
  if (::stat(source.c_str(), &source_info) != 0) return false;
  if (::stat(conversion::ConvertedFilePath(source).c_str(), &converted_info) != 0) return false;
  const auto source_time = source_info.st_mtim;
  const auto converted_time = converted_info.st_mtim;
  return converted_time.tv_sec > source_time.tv_sec ||
         (converted_time.tv_sec == source_time.tv_sec &&
          converted_time.tv_nsec > source_time.tv_nsec);
}

}  // namespace quorvane::cli
