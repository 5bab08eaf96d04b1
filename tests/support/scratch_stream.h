#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "platform/console/output_descriptor.h"
#include "platform/files/own_file.h"
#include "support/record_builder.h"

namespace quorvane::testing {

// A folder of its own for the streams of a run in the test's process, which leaves alone the
// drive a test may have made. Removed with its contents.
class ScratchStreamFolder {
 public:
  ScratchStreamFolder() {
    std::random_device random;
    path_ =
        std::filesystem::temp_directory_path() / ("quorvane-streams-" + std::to_string(random()));
    std::filesystem::create_directory(path_);
  }
  ~ScratchStreamFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchStreamFolder(const ScratchStreamFolder&) = delete;
  ScratchStreamFolder& operator=(const ScratchStreamFolder&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// A scratch file that stands in for a standard stream, written as a program writes to its
// streams, on every system.
class ScratchStream {
 public:
  ScratchStream(const ScratchStreamFolder& folder, const std::string& name)
      : path_((folder.Path() / name).string()) {
    platform::OpenedFile opened = platform::CreateOwnFile(path_);
    if (!opened.file.IsOpen()) throw std::runtime_error("no scratch file for the output");
    stream_.emplace(std::move(opened.file));
  }
  platform::OutputDescriptor& Stream() { return *stream_; }
  // The text written; the stream is closed first.
  std::string Contents() {
    stream_.reset();
    const std::vector<std::uint8_t> bytes = ReadFileBytes(path_);
    return std::string(bytes.begin(), bytes.end());
  }

 private:
  std::string path_;
  std::optional<platform::OutputDescriptor> stream_;
};

// The bytes of a fixture file, as a text.
inline std::string TextOfFixture(const std::string& path) {
  const std::vector<std::uint8_t> bytes = ReadFileBytes(path);
  return std::string(bytes.begin(), bytes.end());
}

}  // namespace quorvane::testing
