#pragma once

#include "platform/exception.h"

namespace quorvane::inspect {

// Wrong usage, with the line that tells the user why.
class UsageError : public Exception {
 public:
  using Exception::Exception;
};

// Why a file could not be read for inspection.
class ReadError : public Exception {
 public:
  using Exception::Exception;
};

// Why a picture or an export could not be made, in the user's words.
class ExportError : public Exception {
 public:
  using Exception::Exception;
};

}  // namespace quorvane::inspect
