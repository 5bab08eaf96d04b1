// One save of a converted record, for tests that run it under strace to make a system call
// fail or to end the process at a chosen call: save_probe TARGET unnamed|named. Says "saved",
// "not saved: CODE" or the text of the error raised, and exits with 0, 1 or 2.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/exception.h"
#include "platform/files/atomic_file.h"
#include "platform/io_result.h"

int main(int argc, char** argv) {
  using quorvane::platform::SaveTemporary;
  if (argc != 3) return 64;
  const SaveTemporary kind = std::string(argv[2]) == "named" ? SaveTemporary::kNamed
                                                             : SaveTemporary::kUnnamedWherePossible;
  const std::vector<std::uint8_t> record(3'564'928, 'n');
  quorvane::platform::IoResult io;
  try {
    if (quorvane::platform::ReplaceFileAtomically(argv[1], record, io, kind)) {
      std::puts("saved");
      return 0;
    }
    std::puts(("not saved: " + std::to_string(io.Fetch())).c_str());
    return 1;
  } catch (const quorvane::Exception& error) {
    std::puts(error.Message().c_str());
    return 2;
  }
}
