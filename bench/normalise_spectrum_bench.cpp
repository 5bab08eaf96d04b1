#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "conversion/conversion_state.h"
#include "conversion/process_spectrum_file.h"

namespace quorvane::conversion {
namespace {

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

 private:
  std::filesystem::path root_;
};

// A full record: 10,000 lines of a position and an intensity with decimals.
void LoadFullSpectrum() {
  auto& record = State().SourceRecord;
  for (std::size_t k = 1; k <= kSpectrumCapacity; ++k) {
    const std::string intensity = std::to_string(k * 37 % 9973) + "." + std::to_string(k % 1000);
    record.SetLine(k,
                   std::to_string(400 + k / 10) + "." + std::to_string(k % 10) + "  " + intensity);
  }
  record.SetLineCount(static_cast<std::int32_t>(kSpectrumCapacity));
  State().Parameters.F2 = 1000.0;
}

void BM_NormaliseFullSpectrum(benchmark::State& state) {
  ScratchDrive drive;
  ResetState();
  LoadFullSpectrum();
  const records::TMeasurementRecord original = State().SourceRecord;
  for (auto _ : state) {
    state.PauseTiming();
    State().SourceRecord = original;
    state.ResumeTiming();
    NormaliseSpectrum();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kSpectrumCapacity));
}
BENCHMARK(BM_NormaliseFullSpectrum)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvane::conversion
