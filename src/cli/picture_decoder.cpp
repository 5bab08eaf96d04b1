/*
 * Supplies picture decoding through a module that is opened at run time. ModulePictureDecoding()
 * returns a function that gets the module's entry from LoadEntry() on first use and turns the
 * entry's result codes back into exceptions.
 */
#include "cli/picture_decoder.h"

#include <dlfcn.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "platform/errors.h"
#include "platform/exception.h"

namespace quorvane::cli {
namespace {

namespace fs = std::filesystem;

// Next to the program in the build tree; under the library folder when installed.
std::vector<fs::path> ModuleCandidates() {
  std::error_code error;
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  // If the link cannot be read, the search starts from the current folder.
  const fs::path folder = error ? fs::path(".") : program.parent_path();
  return {folder / QUORVANE_PICTURE_DECODER_NAME,
          folder / QUORVANE_PICTURE_DECODER_FROM_BINDIR / QUORVANE_PICTURE_DECODER_NAME};
}

PictureDecoderEntry LoadEntry() {
  std::string failure;
  for (const fs::path& candidate : ModuleCandidates()) {
    std::error_code error;
    if (!fs::exists(candidate, error)) continue;
    void* module = ::dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
      failure = ::dlerror();
      // A candidate that exists but does not load ends the search, so its own reason is reported
      // and not that of a later one.
      break;
    }
    const auto entry = reinterpret_cast<PictureDecoderEntry>(::dlsym(module, kPictureDecoderEntry));
    // The module is never closed, which keeps the returned pointer valid.
    if (entry != nullptr) return entry;
    failure = candidate.string() + " has no entry " + kPictureDecoderEntry;
    break;
  }
  if (failure.empty()) failure = std::string(QUORVANE_PICTURE_DECODER_NAME) + " is not installed";
  throw Exception("Cannot load the picture decoder: " + failure);
}

}  // namespace

picture::PictureDecoding ModulePictureDecoding() {
  // Loaded at the first picture that needs it, then kept for the rest of the run.
  auto entry = std::make_shared<PictureDecoderEntry>(nullptr);
  return {picture::kDotsPerMetreWithoutScreen,
          [entry](std::span<const std::uint8_t> file, std::vector<std::uint8_t>& out) {
            // When LoadEntry() throws, the pointer stays null and the next picture tries again.
            if (*entry == nullptr) *entry = LoadEntry();
            std::string error;
            switch ((*entry)(file.data(), file.size(), &out, &error)) {
              case kDecoderDone:
                return;
              case kDecoderInvalidGraphic:
                throw EInvalidGraphic();
              default:
                throw Exception(error);
            }
          }};
}

}  // namespace quorvane::cli
