#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

namespace quorvane::testing {

// The folder of real BMP images (good/, questionable/, bad/) and whether its tests run.
// Generated pictures cover every depth, header and compression without it; the corpus adds
// the images of other programs. CI always has it, so there a missing folder fails the tests;
// elsewhere (a clone on its own) they are left out with a note that says how to add them.
struct BmpCorpus {
  enum class State { kFound, kLeftOut, kMissing };
  State state = State::kLeftOut;
  std::filesystem::path folder;
  // Why the tests are left out, or why they fail.
  std::string note;
};

// `variable` is QUORVANE_BMP_CORPUS (empty or null means `configured`; "off" in either
// leaves the tests out on purpose), `ci` the CI variable (set and not empty: the corpus is
// required).
inline BmpCorpus BmpCorpusFor(const char* variable, const char* ci,
                              const std::filesystem::path& configured) {
  BmpCorpus corpus;
  const std::filesystem::path chosen =
      variable != nullptr && *variable != '\0' ? std::filesystem::path(variable) : configured;
  if (chosen == "off") {
    corpus.note = "left out by QUORVANE_BMP_CORPUS=off";
    return corpus;
  }
  corpus.folder = chosen;
  std::error_code ignored;
  if (!corpus.folder.empty() && std::filesystem::is_directory(corpus.folder, ignored)) {
    corpus.state = BmpCorpus::State::kFound;
    return corpus;
  }
  const std::string shown = corpus.folder.empty() ? "(none configured)" : corpus.folder.string();
  if (ci != nullptr && *ci != '\0') {
    corpus.state = BmpCorpus::State::kMissing;
    corpus.note = "the BMP corpus folder " + shown +
                  " is missing, and CI is set; set QUORVANE_BMP_CORPUS to the corpus";
    return corpus;
  }
  corpus.note = "no BMP corpus at " + shown +
                ": the tests of real BMP images are left out; set QUORVANE_BMP_CORPUS to a copy "
                "of the corpus to run them";
  return corpus;
}

// The corpus as this test run finds it: from the environment, else the folder the build was
// configured with.
inline BmpCorpus FindBmpCorpus() {
#ifdef QUORVANE_BMP_CORPUS_DEFAULT
  const std::filesystem::path configured(QUORVANE_BMP_CORPUS_DEFAULT);
#else
  const std::filesystem::path configured;
#endif
  return BmpCorpusFor(std::getenv("QUORVANE_BMP_CORPUS"), std::getenv("CI"), configured);
}

}  // namespace quorvane::testing
