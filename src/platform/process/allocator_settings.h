#pragma once

namespace quorvane::platform {

// Keeps the memory of one conversion for the next. glibc hands large freed blocks back to the
// system and raises its thresholds only after it has freed a large mapped block once, so a
// batch would fault in fresh pages for every file (about 9 MB a file) depending on what the
// heap saw earlier. Fixed thresholds make every run, the command-line tool and the in-process
// benchmarks alike, keep freed blocks for reuse. Call once at start-up, before large
// allocations. The program does not rely on it: its buffers are kept between files anyway.
void KeepFreedMemoryForReuse();

}  // namespace quorvane::platform
