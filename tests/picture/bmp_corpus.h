#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string_view>

namespace quorvane::testing {

// The folder of real BMP images (good/, questionable/, bad/): the environment's
// QUORVANE_BMP_CORPUS, else the folder the build was configured with. None when the
// environment says QUORVANE_BMP_CORPUS=off, the one way to leave the corpus tests out: a
// folder that is simply missing must fail the tests, not pass them unseen.
inline std::optional<std::filesystem::path> BmpCorpusFolder() {
  const char* variable = std::getenv("QUORVANE_BMP_CORPUS");
  if (variable != nullptr && std::string_view(variable) == "off") return std::nullopt;
  if (variable != nullptr && *variable != '\0') return std::filesystem::path(variable);
#ifdef QUORVANE_BMP_CORPUS_DEFAULT
  return std::filesystem::path(QUORVANE_BMP_CORPUS_DEFAULT);
#else
  return std::filesystem::path();
#endif
}

}  // namespace quorvane::testing
