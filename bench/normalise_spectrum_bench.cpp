#include <benchmark/benchmark.h>

#include "bench_fixture.h"
#include "conversion/conversion_state.h"
#include "conversion/process_spectrum_file.h"

namespace quorvane::conversion {
namespace {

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
