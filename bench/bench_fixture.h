#pragma once

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>

#include "conversion/conversion_context.h"
#include "environment/environ.h"
#include "picture/bitmap_file.h"
#include "platform/locale/startup_settings.h"

namespace quorvane::conversion {

// A stand-in for drive C with ZOKA\TEMP, removed at the end of the run.
class ScratchDrive {
 public:
  ScratchDrive() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "quorvane-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    root_ = pattern;
    std::filesystem::create_directories(root_ / "ZOKA" / "TEMP");
    ::setenv("QUORVANE_DRIVE_C", root_.c_str(), 1);
  }
  ~ScratchDrive() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }

  const std::filesystem::path& Root() const { return root_; }

 private:
  std::filesystem::path root_;
};

// The context of a run on this drive, as quorvane-convert makes one: screenless pictures.
inline ConversionContext BenchContext(const ScratchDrive& drive) {
  platform::StartupSettings settings = platform::ReadStartupSettings(platform::ProcessVariables());
  settings.drive_c = drive.Root().string();
  return ConversionContext(settings, environment::Environment,
                           picture::PictureDecoding{picture::kDotsPerMetreWithoutScreen});
}

// A full record: 10,000 lines of a position and an intensity with decimals.
inline void LoadFullSpectrum(ConversionState& state) {
  auto& record = state.SourceRecord;
  for (std::size_t k = 1; k <= kSpectrumCapacity; ++k) {
    const std::string intensity = std::to_string(k * 37 % 9973) + "." + std::to_string(k % 1000);
    record.SetLine(k,
                   std::to_string(400 + k / 10) + "." + std::to_string(k % 10) + "  " + intensity);
  }
  record.SetLineCount(static_cast<std::int32_t>(kSpectrumCapacity));
  state.Parameters.F2 = 1000.0;
}

}  // namespace quorvane::conversion
