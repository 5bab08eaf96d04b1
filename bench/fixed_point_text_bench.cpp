#include <benchmark/benchmark.h>

#include <cfloat>

#include "conversion/fixed_point_text.h"

namespace quorvane::conversion {
namespace {

// A position as the spectra hold them: few significant bits.
void BM_FixedPointTextPosition(benchmark::State& state) {
  long double value = 1234.5L;
  for (auto _ : state) {
    benchmark::DoNotOptimize(value);
    benchmark::DoNotOptimize(FixedPointText(value, 7, 2));
  }
}
BENCHMARK(BM_FixedPointTextPosition);

// An intensity quotient: a full 64-bit extended mantissa.
void BM_FixedPointTextIntensity(benchmark::State& state) {
  long double value = 3.0L / 7.0L;
  for (auto _ : state) {
    benchmark::DoNotOptimize(value);
    benchmark::DoNotOptimize(FixedPointText(value, 7, 5));
  }
}
BENCHMARK(BM_FixedPointTextIntensity);

// The worst cases: the largest and the smallest extended values.
void BM_FixedPointTextExtremes(benchmark::State& state) {
  long double values[] = {LDBL_MAX, LDBL_TRUE_MIN};
  for (auto _ : state) {
    benchmark::DoNotOptimize(values);
    benchmark::DoNotOptimize(FixedPointText(values[0], 7, 2));
    benchmark::DoNotOptimize(FixedPointText(values[1], 7, 5));
  }
}
BENCHMARK(BM_FixedPointTextExtremes);

}  // namespace
}  // namespace quorvane::conversion
