#pragma once

#include <cstdint>
#include <utility>

namespace quorvane::platform {

// The I/O result codes: the operating system's own (Windows) error numbers, which pass
// through unchanged, and the file layer's and run-time's codes above 99. Their texts are in
// platform/io_error_texts.h.
namespace io_code {
inline constexpr int32_t kInvalidFunction = 1;
inline constexpr int32_t kFileNotFound = 2;
inline constexpr int32_t kPathNotFound = 3;
inline constexpr int32_t kTooManyOpenFiles = 4;
inline constexpr int32_t kAccessDenied = 5;
inline constexpr int32_t kInvalidHandle = 6;
inline constexpr int32_t kNotEnoughMemory = 8;
inline constexpr int32_t kInvalidAccessCode = 12;
inline constexpr int32_t kInvalidDrive = 15;
inline constexpr int32_t kCurrentDirectory = 16;
inline constexpr int32_t kNotSameDevice = 17;
inline constexpr int32_t kDeviceNotFunctioning = 31;
inline constexpr int32_t kSharingViolation = 32;
inline constexpr int32_t kLockViolation = 33;
inline constexpr int32_t kFileExists = 80;
inline constexpr int32_t kInvalidParameter = 87;
inline constexpr int32_t kReadBeyondEnd = 100;
inline constexpr int32_t kDiskFull = 101;
inline constexpr int32_t kFileNotAssigned = 102;
inline constexpr int32_t kFileNotOpen = 103;
inline constexpr int32_t kFileNotOpenForInput = 104;
inline constexpr int32_t kFileNotOpenForOutput = 105;
inline constexpr int32_t kInvalidNumeric = 106;
inline constexpr int32_t kDiskSpace = 112;
inline constexpr int32_t kDivisionByZero = 200;
inline constexpr int32_t kRangeCheck = 201;
inline constexpr int32_t kStackOverflow = 202;
inline constexpr int32_t kHeapOverflow = 203;
inline constexpr int32_t kInvalidPointer = 204;
inline constexpr int32_t kFloatOverflow = 205;
// The system's "file name too long" and the run-time's "floating point underflow" share 206.
inline constexpr int32_t kFileNameTooLong = 206;
inline constexpr int32_t kFloatUnderflow = 206;
inline constexpr int32_t kInvalidFloatOperation = 207;
inline constexpr int32_t kObjectNotInitialized = 210;
inline constexpr int32_t kAbstractMethod = 211;
inline constexpr int32_t kStreamRegistration = 212;
inline constexpr int32_t kCollectionIndex = 213;
inline constexpr int32_t kCollectionOverflow = 214;
inline constexpr int32_t kDeviceError = 1117;
inline constexpr int32_t kCannotResolveName = 1921;
}  // namespace io_code

// The pending I/O result code: every failing file operation replaces it, and fetching it
// returns it and clears it to 0. One lives in each conversion context, carried from file to
// file like the rest of it.
class IoResult {
 public:
  void Set(int32_t code) { pending_ = code; }
  int32_t Fetch() { return std::exchange(pending_, 0); }
  bool IsPending() const { return pending_ != 0; }

 private:
  int32_t pending_ = 0;
};

}  // namespace quorvane::platform
