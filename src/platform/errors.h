#pragma once

#include <cstdint>
#include <string>

#include "platform/exception.h"

namespace quorvane {

// A raised file failure. Its text comes from the result code, as the user sees it.
class EInOutError : public Exception {
 public:
  explicit EInOutError(int32_t code);
  int32_t Code() const { return code_; }

 private:
  int32_t code_;
};

// Text of a raised I/O error for a result code.
std::string RaisedIoErrorText(int32_t code);

// Raises EInOutError when an I/O result code is pending (and clears it).
void RaiseIfIoResultPending();

class ERangeError : public Exception {
 public:
  ERangeError() : Exception("Range check error") {}
};

class EZeroDivide : public Exception {
 public:
  EZeroDivide() : Exception("Floating point division by zero") {}
};

class EInvalidOp : public Exception {
 public:
  EInvalidOp() : Exception("Invalid floating point operation") {}
};

class EOverflow : public Exception {
 public:
  EOverflow() : Exception("Floating point overflow") {}
};

// A file that a picture or another resource was to be loaded from could not be opened.
class EFOpenError : public Exception {
 public:
  using Exception::Exception;
};

// A picture file that is not a bitmap the program can show.
class EInvalidGraphic : public Exception {
 public:
  EInvalidGraphic() : Exception("Bitmap image is not valid") {}
};

}  // namespace quorvane
