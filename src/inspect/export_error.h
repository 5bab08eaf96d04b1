#pragma once

#include <stdexcept>

namespace quorvane::inspect {

// Why a picture or an export could not be made, in the user's words.
class ExportError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace quorvane::inspect
