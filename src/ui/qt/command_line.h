#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace quorvane::ui {

// What the window program's command line asks for.
struct StartRequest {
  // Set when the program has answered already (help, version or a mistake in the command
  // line) and ends with this status without opening the window.
  std::optional<int> exit_status;
  // The native path of the file to open and convert at start-up.
  std::optional<std::string> file;
};

// Reads the arguments after the program's name: -h/--help, --version and an optional FILE,
// "--" ending the options. The options of Qt's own (-platform NAME, -style NAME, ...) are
// accepted and left to the application object. Help and version go to `out`, mistakes to
// `error`.
StartRequest ReadCommandLine(const std::vector<std::string>& arguments, std::ostream& out,
                             std::ostream& error);

}  // namespace quorvane::ui
