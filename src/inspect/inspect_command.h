#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace quorvane::inspect {

// Runs `quorvane-inspect` with the arguments after the program name: one JSON line per file
// on `out`, problems on `error`. Returns the exit status: 0 when every file was read (and
// the picture written, if asked for), 1 when any was not, 2 for wrong usage.
int RunInspect(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& error);

// The text that --help prints.
std::string UsageText();

}  // namespace quorvane::inspect
