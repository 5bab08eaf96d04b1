#include "cli/system_help.h"

namespace quorvane::cli {

const char* ZokaFolderHelp() {
  return "The picture is exported to the ZOKA folder ($QUORVANE_DRIVE_C/ZOKA, or $HOME/ZOKA) and\n"
         "the spectrum passes through ZOKA/TEMP. Both folders must exist: without them nothing is\n"
         "converted.\n";
}

const char* StoppingHelp() {
  return "Ctrl+C (SIGINT) or SIGTERM stops the run after the file at hand, which is either saved\n"
         "whole or not at all. When standard output is closed early, output stops and the\n"
         "conversion goes on.\n";
}

const char* StoppedExitStatusHelp() {
  return "  130  interrupted by SIGINT\n"
         "  143  stopped by SIGTERM\n";
}

}  // namespace quorvane::cli
