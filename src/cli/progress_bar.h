#pragma once

#include <chrono>
#include <cstddef>
#include <string>

#include "platform/console/output_descriptor.h"

namespace quorvane::cli {

// What the progress display shows.
struct Progress {
  std::size_t done = 0;
  std::size_t total = 0;
  std::chrono::milliseconds elapsed{0};
  std::string current;  // UTF-8
};

// The progress line for a terminal `width` columns wide: "[###...] done/total  elapsed
// m:ss  remaining m:ss  name". It stays short of the last column, so it never wraps. The
// remaining time is shown once there is an estimate: some time has passed over a file done.
// What a narrow terminal keeps, from first to last: the counts, the remaining time, the
// file's name with the end of its folder, the elapsed time, the rest of the path, a bar.
std::string ProgressLine(const Progress& progress, std::size_t width);

// A one-line progress display on a terminal, redrawn in place; Clear() removes it before
// other output.
class ProgressBar {
 public:
  ProgressBar(platform::OutputDescriptor& terminal, std::size_t total, std::size_t width);
  void Show(std::size_t done, const std::string& current);
  // Draws the last state again for a terminal of the new width.
  void Resize(std::size_t width);
  void Clear();

 private:
  void Draw();

  platform::OutputDescriptor& terminal_;
  Progress progress_;
  std::size_t width_;
  std::chrono::steady_clock::time_point start_;
  bool shown_ = false;
};

// "m:ss" or "h:mm:ss".
std::string DurationText(std::chrono::seconds duration);

}  // namespace quorvane::cli
