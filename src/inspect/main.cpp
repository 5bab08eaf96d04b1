#include <iostream>
#include <string>
#include <vector>

#include "inspect/inspect_command.h"

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  return quorvane::inspect::RunInspect(arguments, std::cout, std::cerr);
}
