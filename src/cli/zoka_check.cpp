/*
 * Turns the result of a folder lookup into one line for the user: nothing when no folder is
 * missing, a complaint when something else is at the path, or else an mkdir command ready to
 * paste.
 */
#include "cli/zoka_check.h"

#include "platform/text_encoding.h"
#include "platform/zoka_folders.h"

namespace quorvane::cli {
namespace {

// The path as one word for a POSIX shell.
std::string ShellWord(const std::string& text) {
  // Empty text must be quoted too, or the shell would see no word at all.
  const bool plain = !text.empty() && text.find_first_not_of(
                                          "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                          "0123456789_./+-,:@%=") == std::string::npos;
  if (plain) return text;
  std::string quoted = "'";
  // Nothing can be escaped inside single quotes, so a quote closes them, adds an escaped one and
  // opens them again: a'b becomes 'a'\''b'.
  for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

}  // namespace

std::optional<std::string> MissingZokaFolderLine(const platform::FixedFolders& folders) {
  const auto missing = platform::FindMissingZokaFolder(folders);
  if (!missing) return std::nullopt;
  const std::string shown = platform::NativePathToUtf8(missing->path);
  if (missing->exists_as_other) {
    return shown + " is not a folder; ZOKA and ZOKA/TEMP must be folders";
  }
  return "folder " + shown + " does not exist; create it with: mkdir -p " +
         platform::NativePathToUtf8(ShellWord(folders.ZokaTemp()));
}

}  // namespace quorvane::cli
