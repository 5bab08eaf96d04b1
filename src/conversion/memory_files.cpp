/*
 * Keeps a single path with a view of its bytes in a function-local static; serving replaces both,
 * and lookup matches the exact path string.
 */
#include "conversion/memory_files.h"

namespace quorvane::conversion {
namespace {

struct Served {
  std::string path;
  std::span<const std::uint8_t> bytes;
};

Served& TheServedFile() {
  static Served served;
  return served;
}

}  // namespace

void ServeFileFromMemory(const std::string& path, std::span<const std::uint8_t> bytes) {
  TheServedFile() = {path, bytes};
}

const std::span<const std::uint8_t>* ServedFile(const std::string& path) {
  const Served& served = TheServedFile();
  // Before the first call the path is empty, which never matches.
  return !served.path.empty() && served.path == path ? &served.bytes : nullptr;
}

}  // namespace quorvane::conversion
