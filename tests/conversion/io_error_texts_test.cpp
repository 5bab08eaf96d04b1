#include <gtest/gtest.h>

#include <string>

#include "conversion/text_helpers.h"
#include "platform/errors.h"
#include "platform/os_error.h"

namespace quorvane {
namespace {

// One code, three texts: what a reporting step shows, what a raised error says and what the
// operating system calls it. The rows are the codes whose texts differ most.
struct CodeTexts {
  int code;
  const char* reported;
  const char* raised;
  const char* system;
};

const CodeTexts kCodes[] = {
    {2, "File not found", "File not found", "The system cannot find the file specified"},
    {3, "Path not found", "Invalid filename", "The system cannot find the path specified"},
    {5, "File access denied ", "File access denied", "Access is denied"},
    {32, "Uunknown error", "I/O error 32",
     "The process cannot access the file because it is being used by another process"},
    {101, "Disk write error", "Disk full", "A device attached to the system is not functioning"},
    {106, "Invalid numeric format", "Invalid numeric input",
     "A device attached to the system is not functioning"},
    {112, "Uunknown error", "I/O error 112", "There is not enough space on the disk"},
    {206, "Floating point underflow", "I/O error 206", "The filename or extension is too long"},
    {0, "Uunknown error", "I/O error 0", "A device attached to the system is not functioning"},
};

TEST(IoErrorTexts, EachCodeHasItsReportedRaisedAndSystemText) {
  for (const CodeTexts& c : kCodes) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(conversion::IOErrorText(c.code), c.reported);
    EXPECT_EQ(RaisedIoErrorText(c.code), c.raised);
    EXPECT_EQ(platform::OsErrorText(c.code), c.system);
  }
}

// What quorvane-convert says of a raised I/O error: the code's own text where it has one, else
// "I/O error N" with the reason after it, when there is one to give.
TEST(IoErrorTexts, ABareNumberIsFollowedByTheReason) {
  const std::pair<int, const char*> kCases[] = {
      {32, "I/O error 32: the file is in use by another program"},
      {33, "I/O error 33: a part of the file is locked by another program"},
      {112, "I/O error 112: there is not enough space on the disk"},
      {87, "I/O error 87: the parameter is incorrect"},
      {5, "File access denied"},
      {101, "Disk full"},
      {999, "I/O error 999"},
  };
  for (const auto& [code, text] : kCases) {
    SCOPED_TRACE(code);
    EXPECT_EQ(RaisedIoErrorTextWithReason(code), text);
  }
}

}  // namespace
}  // namespace quorvane
