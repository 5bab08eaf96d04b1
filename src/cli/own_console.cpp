/*
 * Prints a short usage text and holds the window open, but only when no other process shares the
 * console.
 */
#include "cli/own_console.h"

#include "platform/console/console.h"

namespace quorvane::cli {

bool ExplainedOnOwnConsole(platform::OutputDescriptor& errors) {
  if (!platform::IsOnlyProcessOnConsole()) return false;
  errors.Write(
      "quorvane-convert converts measurement records into .vxq records. It is run from\n"
      "a command prompt (cmd.exe) with the files or folders to convert, for example:\n"
      "\n"
      "  quorvane-convert C:\\Data\\run1.dat\n"
      "  quorvane-convert C:\\Data\n"
      "\n"
      "quorvane-convert --help tells more. To open one file at a time in a window,\n"
      "start Quorvane from the Start menu.\n"
      "\n"
      "Press any key to close this window.\n");
  // The wait follows the text, which asks for the key; returning sooner could let the window close
  // unread.
  platform::WaitForKeyPress();
  return true;
}

}  // namespace quorvane::cli
