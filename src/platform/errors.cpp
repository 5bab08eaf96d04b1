/*
 * Turns a pending I/O result code into an exception whose text is looked up by code.
 */
#include "platform/errors.h"

#include "platform/io_error_texts.h"
#include "platform/io_result.h"

namespace quorvane {

std::string RaisedIoErrorText(int32_t code) {
  const platform::IoErrorTexts* texts = platform::FindIoErrorTexts(code);
  // A code without a row, or whose row has no raised text, still gives a message with its number.
  if (texts == nullptr || texts->raised.empty()) return "I/O error " + std::to_string(code);
  return std::string(texts->raised);
}

EInOutError::EInOutError(int32_t code) : Exception(RaisedIoErrorText(code)), code_(code) {}

void RaiseIfIoResultPending(platform::IoResult& io) {
  if (const int32_t code = io.Fetch(); code != 0) throw EInOutError(code);
}

}  // namespace quorvane
