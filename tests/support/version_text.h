#pragma once

#include <string>
#include <string_view>

#include "quorvane_version.h"

namespace quorvane::testing {

// What `PROGRAM --version` writes: the program's name and the project's version, then the
// copyright and licence lines. The lines are written out here, not taken from the header the
// programs use, so that a change to them shows as a failing test.
inline std::string VersionText(std::string_view program) {
  return std::string(program) + " " QUORVANE_VERSION
                                "\nCopyright (C) 2026 Quorvane spectroscopy team.\n"
                                "Licence: proprietary, all rights reserved. It may be used and "
                                "copied within the laboratory only.\n";
}

}  // namespace quorvane::testing
