/*
 * Maps an I/O result code to its wordings through one constant table, searched row by row from the
 * top. A code's row holds up to three texts, since the same failure reads differently in a report,
 * in a raised error and in the system's own words. A caller has two gaps to handle: no row at all,
 * which gives nullptr, and a row whose text of the wanted kind is empty.
 */
#include "platform/io_error_texts.h"

#include <algorithm>
#include <array>

#include "platform/io_result.h"

namespace quorvane::platform {
namespace {

using namespace io_code;

// The fields stand in the order code, reported, raised, system, and {} leaves a text empty. Code
// 100, for example, is "Disk read error" when reported and "Read beyond end of file" when raised,
// with no system text. All the texts are string literals, so the views stay valid for the whole
// run.
constexpr auto kTexts = std::to_array<IoErrorTexts>({
    {kInvalidFunction, "Invalid function number", {}, {}},
    {kFileNotFound, "File not found", "File not found",
     "The system cannot find the file specified"},
    {kPathNotFound, "Path not found", "Invalid filename",
     "The system cannot find the path specified"},
    {kTooManyOpenFiles, "Too many open files", "Too many open files",
     "The system cannot open the file"},
    // The lab's users and their notes know this message as it is, trailing blank included.
    {kAccessDenied, "File access denied ", "File access denied", "Access is denied"},
    {kInvalidHandle, "Invalid file handle", {}, "The handle is invalid"},
    {kNotEnoughMemory, {}, {}, "Not enough memory resources are available to process this command"},
    {kInvalidAccessCode, "Invalid file access code", {}, {}},
    {kInvalidDrive, "Invalid drive number", {}, {}},
    {kCurrentDirectory, "Cannot remove current directory", {}, {}},
    {kNotSameDevice, "Cannot rename across drives", {}, {}},
    {kDeviceNotFunctioning, {}, {}, "A device attached to the system is not functioning"},
    {kSharingViolation,
     {},
     {},
     "The process cannot access the file because it is being used by another process"},
    {kFileExists, {}, {}, "The file exists"},
    {kInvalidParameter, {}, {}, "The parameter is incorrect"},
    {kReadBeyondEnd, "Disk read error", "Read beyond end of file", {}},
    {kDiskFull, "Disk write error", "Disk full", {}},
    {kFileNotAssigned, "File not assigned", {}, {}},
    {kFileNotOpen, "File not open", {}, {}},
    {kFileNotOpenForInput, "File not open for input", {}, {}},
    {kFileNotOpenForOutput, "File not open for output", {}, {}},
    {kInvalidNumeric, "Invalid numeric format", "Invalid numeric input", {}},
    {kDiskSpace, {}, {}, "There is not enough space on the disk"},
    {kDivisionByZero, "Division by zero", {}, {}},
    {kRangeCheck, "Range check error", {}, {}},
    {kStackOverflow, "Stack overflow error", {}, {}},
    {kHeapOverflow, "Heap overflow error", {}, {}},
    {kInvalidPointer, "Invalid pointer operation", {}, {}},
    {kFloatOverflow, "Floating point overflow", {}, {}},
    // One number, two meanings: the run-time's text when reported, the system's otherwise.
    {kFileNameTooLong, "Floating point underflow", {}, "The filename or extension is too long"},
    {kInvalidFloatOperation, "Invalid floating point operation", {}, {}},
    {kObjectNotInitialized, "Object not initialized", {}, {}},
    {kAbstractMethod, "Call to abstract method", {}, {}},
    {kStreamRegistration, "Stream registration error", {}, {}},
    {kCollectionIndex, "Collection index out of range", {}, {}},
    {kCollectionOverflow, "Collection overflow error", {}, {}},
    {kDeviceError, {}, {}, "The request could not be performed because of an I/O device error"},
    {kCannotResolveName, {}, {}, "The name of the file cannot be resolved by the system"},
});

}  // namespace

const IoErrorTexts* FindIoErrorTexts(int32_t code) {
  // The first row with the code wins, so a second row for the same number would never be found;
  // that is why both meanings of 206 share one row. The search does not depend on the rows being
  // sorted.
  const auto row = std::ranges::find(kTexts, code, &IoErrorTexts::code);
  // The pointer leads into the constant table itself: the caller may keep it and must not free it.
  // Code 33, which has no row, gives nullptr.
  return row == kTexts.end() ? nullptr : &*row;
}

}  // namespace quorvane::platform
