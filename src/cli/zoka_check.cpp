#include "cli/zoka_check.h"

#include <sys/stat.h>

#include "platform/fixed_folders.h"
#include "platform/text_encoding.h"

namespace quorvane::cli {
namespace {

bool IsFolder(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool Exists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0;
}

// The path as one word for a POSIX shell.
std::string ShellWord(const std::string& text) {
  const bool plain = !text.empty() && text.find_first_not_of(
                                          "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                          "0123456789_./+-,:@%=") == std::string::npos;
  if (plain) return text;
  std::string quoted = "'";
  for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

}  // namespace

std::optional<std::string> MissingZokaFolderLine(const platform::FixedFolders& folders) {
  const std::string& temp = folders.ZokaTemp();
  for (const std::string& folder : {folders.Zoka(), temp}) {
    if (IsFolder(folder)) continue;
    const std::string shown = platform::NativePathToUtf8(folder);
    if (Exists(folder)) return shown + " is not a folder; ZOKA and ZOKA/TEMP must be folders";
    return "folder " + shown + " does not exist; create it with: mkdir -p " +
           platform::NativePathToUtf8(ShellWord(temp));
  }
  return std::nullopt;
}

}  // namespace quorvane::cli
