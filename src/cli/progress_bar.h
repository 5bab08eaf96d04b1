#pragma once

#include <chrono>
#include <ostream>
#include <string>

namespace quorvane::cli {

// A one-line progress display on a terminal: files done of total, the current file, elapsed
// and remaining time. Redrawn in place; Clear() removes it before other output.
class ProgressBar {
 public:
  ProgressBar(std::ostream& terminal, std::size_t total);
  void Show(std::size_t done, const std::string& current);
  void Clear();

 private:
  std::ostream& terminal_;
  std::size_t total_;
  std::chrono::steady_clock::time_point start_;
  bool shown_ = false;
};

// "m:ss" or "h:mm:ss".
std::string DurationText(std::chrono::seconds duration);

}  // namespace quorvane::cli
