// Prints the arguments the program reads, one a line, each byte as two hexadecimal digits
// (an empty argument gives an empty line), for the tests of the Windows command line.
#include <cstdio>
#include <string>

#include "platform/process/argument_bytes.h"

int main(int argc, char** argv) {
  for (const std::string& argument : quorvane::platform::ProgramArguments(argc, argv)) {
    for (const char byte : argument) std::printf("%02X", static_cast<unsigned char>(byte));
    std::printf("\n");
  }
  return 0;
}
