#pragma once

#include <cstdint>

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
// returns it and clears it to 0. It is process-wide, like the conversion state it reports on.
void SetIoResult(int32_t code);
int32_t FetchIoResult();
int32_t PeekIoResult();

}  // namespace quorvane::platform
