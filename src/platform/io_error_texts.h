#pragma once

#include <cstdint>
#include <string_view>

namespace quorvane::platform {

// The texts of one I/O result code (platform/io_result.h). An empty text means the code has
// none of that kind, and the caller's general text stands in.
struct IoErrorTexts {
  int32_t code;
  // Shown after a reporting step ("On opening ..." and the like).
  std::string_view reported;
  // Carried by the raised error that ends a command.
  std::string_view raised;
  // The operating system's own text for its error number.
  std::string_view system;
};

// The texts of `code`, or nullptr for a code with none.
const IoErrorTexts* FindIoErrorTexts(int32_t code);

}  // namespace quorvane::platform
