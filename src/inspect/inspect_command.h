#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "inspect/plot_writer.h"
#include "inspect/standard_output.h"

namespace quorvane::inspect {

// Runs `quorvane-inspect` with the arguments after the program name: one JSON line per file
// on `out`, problems on `error`. A picture or export of the one file is written before its
// JSON line, so a reader that stops early cannot cut it short. Returns the exit status: 0
// when every file was read and everything asked for written, 1 when not, 2 for wrong usage.
// Plots are drawn by `plots`; without one (nullptr), --plot is wrong usage.
int RunInspect(const std::vector<std::string>& arguments, PlotWriter plots, StandardOutput& out,
               std::ostream& error);

}  // namespace quorvane::inspect
