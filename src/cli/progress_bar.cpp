#include "cli/progress_bar.h"

namespace quorvane::cli {
namespace {

constexpr std::size_t kBarWidth = 24;
constexpr std::size_t kNameWidth = 40;

std::string TwoDigits(long long value) {
  return std::string(value < 10 ? "0" : "") + std::to_string(value);
}

}  // namespace

std::string DurationText(std::chrono::seconds duration) {
  const long long total = duration.count() < 0 ? 0 : duration.count();
  const long long hours = total / 3600;
  const long long minutes = total / 60 % 60;
  const long long seconds = total % 60;
  if (hours > 0) return std::to_string(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(seconds);
  return std::to_string(minutes) + ":" + TwoDigits(seconds);
}

ProgressBar::ProgressBar(std::ostream& terminal, std::size_t total)
    : terminal_(terminal), total_(total), start_(std::chrono::steady_clock::now()) {}

void ProgressBar::Show(std::size_t done, const std::string& current) {
  using std::chrono::duration_cast;
  using std::chrono::seconds;
  const auto elapsed = duration_cast<seconds>(std::chrono::steady_clock::now() - start_);
  const std::size_t filled = total_ == 0 ? kBarWidth : done * kBarWidth / total_;
  std::string line = "\r\033[K[" + std::string(filled, '#') + std::string(kBarWidth - filled, '.') +
                     "] " + std::to_string(done) + "/" + std::to_string(total_) + "  elapsed " +
                     DurationText(elapsed);
  if (done > 0 && done < total_) {
    const auto remaining =
        elapsed * static_cast<long long>(total_ - done) / static_cast<long long>(done);
    line += "  remaining " + DurationText(remaining);
  }
  std::string name = current;
  for (char& c : name) {
    if (static_cast<unsigned char>(c) < 0x20) c = '?';
  }
  if (name.size() > kNameWidth) name = "..." + name.substr(name.size() - (kNameWidth - 3));
  line += "  " + name;
  terminal_ << line << std::flush;
  shown_ = true;
}

void ProgressBar::Clear() {
  if (!shown_) return;
  terminal_ << "\r\033[K" << std::flush;
  shown_ = false;
}

}  // namespace quorvane::cli
