#pragma once

namespace quorvane::cli {

// The paragraphs of quorvane-convert's help that tell of the system it runs on, each ending in
// a line break: where the ZOKA folder is, how a run is stopped, and the exit statuses of a
// stopped run.
const char* ZokaFolderHelp();
const char* StoppingHelp();
const char* StoppedExitStatusHelp();

}  // namespace quorvane::cli
