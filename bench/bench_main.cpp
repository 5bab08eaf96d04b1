#include <benchmark/benchmark.h>

#include "platform/process/allocator_settings.h"

// The allocator is set up as quorvane-convert sets it up, so that a benchmark's rounds meet
// the heap a batch meets: what one round frees is reused by the next in both, rather than
// only here because the fixture happened to free a large block before the loop.
int main(int argc, char** argv) {
  quorvane::platform::KeepFreedMemoryForReuse();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
