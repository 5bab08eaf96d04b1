/*
 * Looks a result code up in one table and builds the message of a raised error from it, falling
 * back to the code's number where the table has no raised text.
 */
#include "platform/errors.h"

#include <cctype>

#include "platform/io_error_texts.h"
#include "platform/io_result.h"

namespace quorvane {

std::string RaisedIoErrorText(int32_t code) {
  const platform::IoErrorTexts* texts = platform::FindIoErrorTexts(code);
  if (texts == nullptr || texts->raised.empty()) return "I/O error " + std::to_string(code);
  return std::string(texts->raised);
}

std::string RaisedIoErrorTextWithReason(int32_t code) {
  const platform::IoErrorTexts* texts = platform::FindIoErrorTexts(code);
  if (texts != nullptr && !texts->raised.empty()) return std::string(texts->raised);
  std::string reason;
  // These two codes are tested first, so their wording here wins over the table's system text.
  if (code == platform::io_code::kSharingViolation) {
    reason = "the file is in use by another program";
  } else if (code == platform::io_code::kLockViolation) {
    reason = "a part of the file is locked by another program";
  } else if (texts != nullptr && !texts->system.empty()) {
    reason = std::string(texts->system);
    // The text is known to be non-empty here, so reason[0] exists; the cast keeps a byte above 127
    // from reaching tolower as a negative value, which is undefined.
    reason[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(reason[0])));
  }
  const std::string text = RaisedIoErrorText(code);
  return reason.empty() ? text : text + ": " + reason;
}

EInOutError::EInOutError(int32_t code) : Exception(RaisedIoErrorText(code)), code_(code) {}

void RaiseIfIoResultPending(platform::IoResult& io) {
  if (const int32_t code = io.Fetch(); code != 0) throw EInOutError(code);
}

}  // namespace quorvane
