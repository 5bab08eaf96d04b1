#pragma once

#include "platform/console/output_descriptor.h"

namespace quorvane::cli {

// quorvane-convert started with nothing to do on a console of its own (from Windows' Explorer,
// by a double click) would vanish with its console before its usage line could be read. There
// it says how it is used and waits for a key instead; true when it did so.
bool ExplainedOnOwnConsole(platform::OutputDescriptor& errors);

}  // namespace quorvane::cli
