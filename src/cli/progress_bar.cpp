#include "cli/progress_bar.h"

#include <algorithm>
#include <vector>

#include "text/utf8.h"

namespace quorvane::cli {
namespace {

constexpr std::size_t kMostBarCells = 24;
constexpr std::size_t kFewestBarCells = 5;
constexpr std::size_t kFewestNameColumns = 8;

std::string TwoDigits(long long value) {
  return std::string(value < 10 ? "0" : "") + std::to_string(value);
}

// Where each character of `text` starts; a byte that begins no well-formed one counts as one.
std::vector<std::size_t> CharacterStarts(std::string_view text) {
  std::vector<std::size_t> starts;
  for (std::size_t at = 0; at < text.size();) {
    starts.push_back(at);
    at += std::max<std::size_t>(1, text::Utf8CharacterLength(text.substr(at)));
  }
  return starts;
}

// Columns a character starting with `lead` may take. Characters beyond ASCII are counted as
// two, since East Asian ones are that wide: a name may come out shorter than it could, but
// the line never wraps.
std::size_t Columns(char lead) {
  return static_cast<unsigned char>(lead) < 0x80 ? 1 : 2;
}

std::size_t Columns(const std::string& text) {
  std::size_t columns = 0;
  for (const std::size_t start : CharacterStarts(text)) columns += Columns(text[start]);
  return columns;
}

// The end of `name` that fits in `room` columns, with "..." in front when it was cut.
std::string NameThatFits(std::string name, std::size_t room) {
  for (char& c : name) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  }
  if (Columns(name) <= room) return name;
  const std::vector<std::size_t> starts = CharacterStarts(name);
  std::size_t start = name.size();
  std::size_t used = 3;
  for (auto lead = starts.rbegin(); lead != starts.rend(); ++lead) {
    if (used + Columns(name[*lead]) > room) break;
    used += Columns(name[*lead]);
    start = *lead;
  }
  return "..." + name.substr(start);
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

std::string ProgressLine(const Progress& progress, std::size_t width) {
  // Writing into the last column makes some terminals wrap at once.
  const std::size_t room = width > 0 ? width - 1 : 0;
  const std::string counts = std::to_string(progress.done) + "/" + std::to_string(progress.total);
  if (counts.size() >= room) return counts.substr(0, room);
  std::size_t left = room - counts.size();

  std::string times = "  elapsed " + DurationText(progress.elapsed);
  if (progress.done > 0 && progress.done < progress.total) {
    const auto remaining = progress.elapsed *
                           static_cast<long long>(progress.total - progress.done) /
                           static_cast<long long>(progress.done);
    const std::string with_remaining = times + "  remaining " + DurationText(remaining);
    if (with_remaining.size() <= left) times = with_remaining;
  }
  if (times.size() > left) times.clear();
  left -= times.size();

  std::string bar;
  if (left >= kFewestBarCells + 3) {
    // With a name to show, the bar takes at most half of what is left.
    const std::size_t cells =
        std::min(kMostBarCells,
                 progress.current.empty() ? left - 3 : std::max(kFewestBarCells, (left - 3) / 2));
    const std::size_t filled =
        progress.total == 0 ? cells
                            : std::min(progress.done, progress.total) * cells / progress.total;
    // Appended piece by piece: GCC 12 takes the chain of "+" for overlapping copies (-Wrestrict).
    bar.append("[").append(filled, '#').append(cells - filled, '.').append("] ");
    left -= cells + 3;
  }

  std::string name;
  if (left >= kFewestNameColumns + 2 && !progress.current.empty()) {
    name = "  " + NameThatFits(progress.current, left - 2);
  }
  return bar + counts + times + name;
}

ProgressBar::ProgressBar(platform::OutputDescriptor& terminal, std::size_t total, std::size_t width)
    : terminal_(terminal), width_(width), start_(std::chrono::steady_clock::now()) {
  progress_.total = total;
}

void ProgressBar::Show(std::size_t done, const std::string& current) {
  progress_.done = done;
  progress_.current = current;
  Draw();
}

void ProgressBar::Resize(std::size_t width) {
  width_ = width;
  if (shown_) Draw();
}

void ProgressBar::Draw() {
  progress_.elapsed =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start_);
  terminal_.Write("\r\033[K" + ProgressLine(progress_, width_));
  shown_ = true;
}

void ProgressBar::Clear() {
  if (!shown_) return;
  terminal_.Write("\r\033[K");
  shown_ = false;
}

}  // namespace quorvane::cli
