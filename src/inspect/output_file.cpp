#include "inspect/output_file.h"

#include <cstdint>
#include <span>

#include "inspect/inspect_errors.h"
#include "platform/files/atomic_file.h"
#include "platform/files/path_parts.h"
#include "platform/io_error_texts.h"
#include "platform/io_result.h"
#include "platform/os_error.h"

namespace quorvane::inspect {
namespace {

// Why a save failed, in the system's words; a write that stored fewer bytes than asked has
// none of its own.
std::string WhyNotSaved(std::int32_t code) {
  const platform::IoErrorTexts* texts = platform::FindIoErrorTexts(code);
  if (texts != nullptr && texts->system.empty() && !texts->raised.empty()) {
    return std::string(texts->raised);
  }
  return platform::OsErrorText(code);
}

}  // namespace

void SaveOutputFile(const std::string& path, const std::string& bytes) {
  platform::IoResult io;
  const std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                           bytes.size());
  // A picture or export named by a link replaces the file the link leads to, even one yet to
  // be made, and the link stays, as an editor's save does. A link that cannot be followed to
  // its end is left to the save, which refuses it.
  if (!platform::ReplaceFileAtomically(platform::PathALinkLeadsTo(path), data, io)) {
    throw ExportError("Cannot write: " + WhyNotSaved(io.Fetch()));
  }
}

bool EndsWithIgnoringCase(std::string_view text, std::string_view suffix) {
  if (text.size() < suffix.size()) return false;
  for (std::size_t i = 0; i < suffix.size(); ++i) {
    const char c = text[text.size() - suffix.size() + i];
    const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    if (lower != suffix[i]) return false;
  }
  return true;
}

}  // namespace quorvane::inspect
