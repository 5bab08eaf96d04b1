#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "conversion/spare_buffers.h"
#include "platform/io_result.h"

namespace quorvane::conversion {

// Reads 8-bit text the way the conversion's scratch files are read back: numbers separated by
// any bytes up to 32, lines ended by LF or CR LF, and the byte 26 (Ctrl-Z) as end of file.
// It works on bytes in memory, so the rules can be checked without a file.
class ScratchTextReader {
 public:
  // Number failures are set in `io`; the memory goes back to `spares`, if given, at the end.
  ScratchTextReader(std::string bytes, platform::IoResult& io, SpareBuffers* spares = nullptr);
  ~ScratchTextReader();
  ScratchTextReader(ScratchTextReader&&) noexcept = default;
  ScratchTextReader& operator=(ScratchTextReader&&) noexcept = default;

  // Skips every byte of 32 or less, then converts the run of at most 64 bytes above 32 that
  // follows as a decimal number (text/decimal_syntax.h) to the nearest long double, a
  // number too small for it reading as 0; the byte that ends the run is left unread. At end
  // of file the number is 0. A run that does not convert gives 0 and sets the pending I/O
  // code 106, which the caller's next check raises.
  long double ReadNumber();

  // Discards bytes up to and including the next LF; a CR on its own is ordinary content.
  void SkipLine();

  // Takes bytes up to the line end (left for the following SkipLine), end of file or
  // `capacity` bytes, whichever comes first, into `line`, whose memory serves one line after
  // another. A CR not followed by LF is dropped.
  void ReadLineInto(std::size_t capacity, std::string& line);

  bool AtEnd() const { return position_ >= end_; }
  // Where the next byte is read, counted from the first.
  std::size_t Position() const { return position_; }
  // Hands the bytes back, for a reader whose memory serves again; the reader is empty after.
  std::string Release() &&;
  // Whether the bytes read are exactly `text`.
  bool Holds(std::string_view text) const { return bytes_ == text; }

 private:
  // The first LF or CR from the position on, or `limit` when none comes before it.
  std::size_t LineBreakBefore(std::size_t limit) const;

  std::string bytes_;
  std::size_t end_;  // the first Ctrl-Z, or the size
  std::size_t position_ = 0;
  platform::IoResult* io_;
  SpareBuffers* spares_;
};

}  // namespace quorvane::conversion
