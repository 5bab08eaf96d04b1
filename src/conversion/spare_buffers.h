#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace quorvane::conversion {

// Memory of earlier scratch files, so that the next one is read or written into pages the
// process already has instead of fresh ones from the system.
class SpareBuffers {
 public:
  // An empty text, with the memory of a kept one if there is any.
  std::string Take();
  // Keeps the memory of a text that is done with, within a small bound.
  void Keep(std::string&& buffer);

 private:
  std::vector<std::string> spares_;
};

}  // namespace quorvane::conversion
