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

}  // namespace
}  // namespace quorvane
