/*
 * Times NormaliseSpectrum on a full record, with each round started from the same lines and the
 * result also given as lines per second.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include "bench_fixture.h"

#include "conversion/conversion_context.h"
#include "conversion/process_spectrum_file.h"

namespace quorvane::conversion {
namespace {

void BM_NormaliseFullSpectrum(benchmark::State& state) {
  ScratchDrive drive;
  ConversionContext context = BenchContext(drive);
  LoadFullSpectrum(context.State());
  const auto original = std::make_unique<records::TMeasurementRecord>(context.State().SourceRecord);
  for (auto _ : state) {
    // The record is restored with the clock stopped, so a round neither depends on the one before
    // nor counts the copy.
    state.PauseTiming();
    context.State().SourceRecord = *original;
    state.ResumeTiming();
    NormaliseSpectrum(context);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kSpectrumCapacity));
}
BENCHMARK(BM_NormaliseFullSpectrum)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvane::conversion
