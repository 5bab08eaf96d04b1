/*
 * Moves one position forward through bytes held in memory, up to an end fixed at construction.
 * Numbers, line reads and line skips share that position, so the order of calls must follow the
 * layout of the text. ReadLineInto stops before a line end, and SkipLine is what passes it.
 */
#include "conversion/scratch_text_reader.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/io_result.h"
#include "text/decimal_syntax.h"

namespace quorvane::conversion {
namespace {

constexpr unsigned char kEndOfFileMark = 26;  // Ctrl-Z
constexpr std::size_t kNumberRunLimit = 64;

}  // namespace

ScratchTextReader::~ScratchTextReader() {
  // A moved-from reader still has its pointer and comes here too, normally with a string too small
  // for Keep to take.
  if (spares_ != nullptr) spares_->Keep(std::move(bytes_));
}

ScratchTextReader::ScratchTextReader(std::string bytes, platform::IoResult& io,
                                     SpareBuffers* spares)
    : bytes_(std::move(bytes)), io_(&io), spares_(spares) {
  // Bytes from the mark on are never read but stay in bytes_, so Holds still compares them.
  end_ = bytes_.find(static_cast<char>(kEndOfFileMark));
  if (end_ == std::string::npos) end_ = bytes_.size();
}

std::string ScratchTextReader::Release() && {
  end_ = 0;
  position_ = 0;
  return std::move(bytes_);
}

// Line ends count as blanks, so on a line with too few numbers this goes on into the next line.
long double ScratchTextReader::ReadNumber() {
  while (position_ < end_ && text::IsBlank(bytes_[position_])) ++position_;
  if (position_ >= end_) return 0;
  const std::size_t start = position_;
  // A run of 70 bytes is split: 64 are converted now, and the next call starts at the other 6.
  const std::size_t run_limit = std::min(end_, start + kNumberRunLimit);
  while (position_ < run_limit && !text::IsBlank(bytes_[position_])) ++position_;
  const auto value =
      text::ParseDecimal<long double>(std::string_view(bytes_).substr(start, position_ - start),
                                      text::DecimalUnderflow::kReadsAsZero);
  // The failed run is already passed, so the next call does not meet it again.
  if (!value) {
    io_->Set(platform::io_code::kInvalidNumeric);
    return 0;
  }
  return *value;
}

void ScratchTextReader::SkipLine() {
  if (position_ >= end_) return;
  const void* found = std::memchr(bytes_.data() + position_, '\n', end_ - position_);
  position_ = found == nullptr
                  ? end_
                  : static_cast<std::size_t>(static_cast<const char*>(found) - bytes_.data()) + 1;
}

// With capacity 10, "ab\rcd\r\n" gives "abcd" and leaves the position at 5, on the CR before the
// LF.
void ScratchTextReader::ReadLineInto(std::size_t capacity, std::string& line) {
  line.clear();
  while (position_ < end_ && line.size() < capacity) {
    // The run of ordinary bytes from here is taken whole.
    const std::size_t limit = std::min(end_, position_ + (capacity - line.size()));
    const std::size_t stop = LineBreakBefore(limit);
    line.append(bytes_, position_, stop - position_);
    position_ = stop;
    // At `limit` either the line is full or the bytes are used up, so the byte there is not
    // examined.
    if (stop == limit || bytes_[stop] == '\n') break;
    // A CR before an LF ends the line; one on its own is dropped.
    if (position_ + 1 < end_ && bytes_[position_ + 1] == '\n') break;
    ++position_;
  }
}

std::size_t ScratchTextReader::LineBreakBefore(std::size_t limit) const {
  // Two library scans rather than a loop over each byte: the line feed, then a carriage
  // return before it.
  const char* const from = bytes_.data() + position_;
  const char* stop = bytes_.data() + limit;
  if (const void* found = std::memchr(from, '\n', static_cast<std::size_t>(stop - from))) {
    stop = static_cast<const char*>(found);
  }
  // Searching only before the LF lets the earlier break win: "a\rb\n" gives 1, not 3.
  if (const void* found = std::memchr(from, '\r', static_cast<std::size_t>(stop - from))) {
    stop = static_cast<const char*>(found);
  }
  return static_cast<std::size_t>(stop - bytes_.data());
}

}  // namespace quorvane::conversion
