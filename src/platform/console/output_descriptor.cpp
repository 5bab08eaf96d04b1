#include "platform/console/output_descriptor.h"

#include "platform/os_error.h"

// What the two systems share: the failure kept is a system error number of either, and
// os_error turns it into the I/O code and text.
namespace quorvane::platform {

int32_t OutputDescriptor::FailureCode() const {
  return failure_ == 0 ? 0 : OsErrorCode(failure_);
}

std::string OutputDescriptor::FailureText() const {
  return failure_ == 0 ? std::string() : SystemErrorText(failure_);
}

}  // namespace quorvane::platform
