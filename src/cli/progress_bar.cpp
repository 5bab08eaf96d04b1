#include "cli/progress_bar.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/files/path_parts.h"
#include "text/utf8.h"

namespace quorvane::cli {
namespace {

constexpr std::size_t kMostBarCells = 24;
constexpr std::size_t kFewestBarCells = 5;
constexpr std::size_t kFewestNameColumns = 8;
// How much of the folder's end a cut name keeps before its file name.
constexpr std::size_t kFolderEndColumns = 12;
constexpr std::string_view kCut = "...";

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

std::size_t Columns(std::string_view text) {
  std::size_t columns = 0;
  for (const std::size_t start : CharacterStarts(text)) columns += Columns(text[start]);
  return columns;
}

// The end of `text` that fits in `room` columns, cut at a character's start.
std::string_view EndThatFits(std::string_view text, std::size_t room) {
  const std::vector<std::size_t> starts = CharacterStarts(text);
  std::size_t start = text.size();
  std::size_t used = 0;
  for (auto lead = starts.rbegin(); lead != starts.rend(); ++lead) {
    if (used + Columns(text[*lead]) > room) break;
    used += Columns(text[*lead]);
    start = *lead;
  }
  return text.substr(start);
}

// The name as the line shows it: control characters would move the cursor.
std::string Printable(std::string name) {
  for (char& c : name) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  }
  return name;
}

// The file's name and the end of its folder, the columns they take when cut.
std::size_t UsefulNameColumns(const std::string& path) {
  const platform::PathParts parts = platform::SplitPath(path);
  return std::min(Columns(path), kCut.size() + kFolderEndColumns + 1 + Columns(parts.name));
}

// `path` in `room` columns: whole when it fits, else "..." and the end of its folder before
// the file's whole name, else "..." and the end of the file's name.
std::string NameThatFits(const std::string& path, std::size_t room) {
  if (Columns(path) <= room) return path;
  const platform::PathParts parts = platform::SplitPath(path);
  // The file's name with the separator before it, as the path has them.
  const std::size_t name_start = path.size() - parts.name.size() - (parts.folder.empty() ? 0 : 1);
  const std::string_view name = std::string_view(path).substr(name_start);
  if (!parts.folder.empty() && kCut.size() + Columns(name) < room) {
    const std::string_view folder = std::string_view(path).substr(0, name_start);
    return std::string(kCut) +
           std::string(EndThatFits(folder, room - kCut.size() - Columns(name))) + std::string(name);
  }
  return std::string(kCut) + std::string(EndThatFits(path, room - kCut.size()));
}

// The remaining time estimated from the files done, rounded up so that it never reads 0:00
// while files remain; nothing before a file is done or any time has passed.
std::optional<std::chrono::seconds> Remaining(const Progress& progress) {
  if (progress.done == 0 || progress.done >= progress.total || progress.elapsed.count() <= 0) {
    return std::nullopt;
  }
  const double left = std::chrono::duration<double>(progress.elapsed).count() *
                      static_cast<double>(progress.total - progress.done) /
                      static_cast<double>(progress.done);
  return std::chrono::seconds(static_cast<long long>(std::ceil(left)));
}

std::string Bar(const Progress& progress, std::size_t cells) {
  const std::size_t filled = progress.total == 0
                                 ? cells
                                 : std::min(progress.done, progress.total) * cells / progress.total;
  // Appended piece by piece: GCC 12 takes the chain of "+" for overlapping copies (-Wrestrict).
  std::string bar;
  bar.append("[").append(filled, '#').append(cells - filled, '.').append("] ");
  return bar;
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
  // Each piece is taken when it fits in what is left, in the order of what matters most.
  const auto take = [&left](std::size_t columns) {
    if (columns > left) return false;
    left -= columns;
    return true;
  };

  std::string remaining;
  if (const auto estimate = Remaining(progress)) {
    remaining = "  remaining " + DurationText(*estimate);
    if (!take(remaining.size())) remaining.clear();
  }
  const std::string current = Printable(progress.current);
  std::size_t name_columns = 0;
  if (!current.empty() && left >= kFewestNameColumns + 2) {
    name_columns = std::min(UsefulNameColumns(current), left - 2);
    take(name_columns + 2);
  }
  std::string elapsed =
      "  elapsed " +
      DurationText(std::chrono::duration_cast<std::chrono::seconds>(progress.elapsed));
  if (!take(elapsed.size())) elapsed.clear();
  if (name_columns > 0) {
    const std::size_t more = std::min(Columns(current) - name_columns, left);
    name_columns += more;
    left -= more;
  }
  const std::size_t cells = left >= kFewestBarCells + 3 ? std::min(kMostBarCells, left - 3) : 0;
  std::string line = cells > 0 ? Bar(progress, cells) : "";
  line += counts + elapsed + remaining;
  if (name_columns > 0) line += "  " + NameThatFits(current, name_columns);
  return line;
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
  progress_.elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now() - start_);
  terminal_.Write("\r\033[K" + ProgressLine(progress_, width_));
  shown_ = true;
}

void ProgressBar::Clear() {
  if (!shown_) return;
  terminal_.Write("\r\033[K");
  shown_ = false;
}

}  // namespace quorvane::cli
