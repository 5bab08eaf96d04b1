#pragma once

#include "platform/exception.h"

namespace quorvane {

// The failures of the normalisation's arithmetic, with the texts the user sees for them.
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

}  // namespace quorvane
