/*
 * Lists folders and answers questions about single paths, with file system errors coming back as
 * values. ListFolder turns each directory entry into a FolderEntry, and trouble with one entry
 * marks only that entry while the listing goes on.
 */
#include "platform/files/folder_listing.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/os_error.h"

namespace quorvane::platform {
namespace fs = std::filesystem;
namespace {

std::string Reason(const std::error_code& error, const std::string& path) {
  return OsErrorText(OsErrorCode(error.value(), path));
}

FolderEntry EntryOf(const fs::directory_entry& entry) {
  FolderEntry listed;
  listed.path = entry.path().string();
  std::error_code error;
  // The entry itself is asked, not a link's target, so a link to a folder is not listed as
  // kFolder.
  const fs::file_type own_type = entry.symlink_status(error).type();
  if (!error && own_type == fs::file_type::directory) {
    listed.kind = FolderEntry::Kind::kFolder;
    return listed;
  }
  // This look does follow links, so a link to a regular file becomes kFile with the target's size.
  const bool regular = !error && entry.is_regular_file(error);
  const std::uintmax_t size = regular ? entry.file_size(error) : 0;
  if (error) {
    listed.kind = FolderEntry::Kind::kUnreadable;
    listed.reason = Reason(error, listed.path);
  } else if (regular) {
    listed.kind = FolderEntry::Kind::kFile;
    listed.size = size;
  }
  return listed;
}

}  // namespace

FolderListing ListFolder(const std::string& folder) {
  FolderListing listing;
  std::error_code error;
  fs::directory_iterator it(folder, error);
  for (; !error && it != fs::directory_iterator(); it.increment(error)) {
    listing.entries.push_back(EntryOf(*it));
  }
  // Entries read before the failure stay in the listing.
  if (error) listing.failure = Reason(error, folder);
  return listing;
}

bool IsFolder(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

NameInUse LookAtName(const std::string& path) {
  struct stat info {};
  // lstat sees a link whose target is gone, so such a name counts as in use.
  if (::lstat(path.c_str(), &info) == 0) return {true, {}};
  if (errno == ENOENT) return {false, {}};
  return {false, std::strerror(errno)};
}

std::optional<ModificationTime> LastModified(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return std::nullopt;
  return ModificationTime{info.st_mtim.tv_sec, info.st_mtim.tv_nsec};
}

}  // namespace quorvane::platform
