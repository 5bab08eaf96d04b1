#pragma once

#include <cstdint>
#include <utility>

namespace quorvane::platform {

// Result codes of the file layer besides the operating system's own error numbers.
namespace io_code {
inline constexpr int32_t kFileNotFound = 2;
inline constexpr int32_t kPathNotFound = 3;
inline constexpr int32_t kTooManyOpenFiles = 4;
inline constexpr int32_t kAccessDenied = 5;
inline constexpr int32_t kSharingViolation = 32;
inline constexpr int32_t kReadBeyondEnd = 100;
inline constexpr int32_t kDiskFull = 101;
inline constexpr int32_t kFileNotOpen = 103;
inline constexpr int32_t kInvalidNumeric = 106;
}  // namespace io_code

// The pending I/O result code: every failing file operation replaces it, and fetching it
// returns it and clears it to 0. One lives in each conversion context, carried from file to
// file like the rest of it.
class IoResult {
 public:
  void Set(int32_t code) { pending_ = code; }
  int32_t Fetch() { return std::exchange(pending_, 0); }
  int32_t Peek() const { return pending_; }

 private:
  int32_t pending_ = 0;
};

}  // namespace quorvane::platform
