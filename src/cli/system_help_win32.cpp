#include "cli/system_help.h"

namespace quorvane::cli {

const char* ZokaFolderHelp() {
  return "The picture is exported to the ZOKA folder (C:\\ZOKA, or %QUORVANE_DRIVE_C%\\ZOKA when\n"
         "that variable is set) and the spectrum passes through ZOKA\\TEMP. Both folders must\n"
         "exist: without them nothing is converted.\n";
}

const char* StoppingHelp() {
  return "Ctrl+C or Ctrl+Break stops the run after the file at hand, which is either saved whole\n"
         "or not at all. When standard output is closed early, output stops and the conversion\n"
         "goes on.\n";
}

const char* StoppedExitStatusHelp() {
  return "  130  interrupted by Ctrl+C or Ctrl+Break\n";
}

}  // namespace quorvane::cli
