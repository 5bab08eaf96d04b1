/*
 * Looks up the system text of an error number, falling back to the entry for code 31, which the
 * table must therefore contain.
 */
#include "platform/os_error.h"

#include "platform/io_error_texts.h"
#include "platform/io_result.h"

namespace quorvane::platform {

std::string OsErrorText(int32_t os_error) {
  const IoErrorTexts* texts = FindIoErrorTexts(os_error);
  if (texts == nullptr || texts->system.empty()) {
    texts = FindIoErrorTexts(io_code::kDeviceNotFunctioning);
  }
  return std::string(texts->system);
}

}  // namespace quorvane::platform
