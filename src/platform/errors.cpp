#include "platform/errors.h"

#include "platform/io_result.h"

namespace quorvane {

std::string RaisedIoErrorText(int32_t code) {
  switch (code) {
    case 2:
      return "File not found";
    case 3:
      return "Invalid filename";
    case 4:
      return "Too many open files";
    case 5:
      return "File access denied";
    case 100:
      return "Read beyond end of file";
    case 101:
      return "Disk full";
    case 106:
      return "Invalid numeric input";
    default:
      return "I/O error " + std::to_string(code);
  }
}

EInOutError::EInOutError(int32_t code) : Exception(RaisedIoErrorText(code)), code_(code) {}

void RaiseIfIoResultPending(platform::IoResult& io) {
  if (const int32_t code = io.Fetch(); code != 0) throw EInOutError(code);
}

}  // namespace quorvane
