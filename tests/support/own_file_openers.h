#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "platform/io_result.h"

namespace quorvane::testing {

// Every way the program opens a file by its name, with the rule it keeps: the tests plant
// something at a name and check that every way of a rule refuses it alike.
struct FileOpener {
  enum class Rule {
    kOwnFile,     // a file of the program's own in a folder others may write to
    kChosenFile,  // a file the user chose, read only
    kSave,        // the durable save of a converted record
  };
  const char* name;
  Rule rule;
  // Opens, and reads or writes a little, at `path`; a failure is raised or set in `io`.
  std::function<void(const std::string& path, platform::IoResult& io)> open;
};

std::span<const FileOpener> FileOpeners();

// The code an open fails with: the raised one, or the pending one; 0 when it went well.
int32_t FailureCode(const std::function<void(platform::IoResult&)>& open);

}  // namespace quorvane::testing
