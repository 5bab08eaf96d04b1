#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/descriptor_io.h"
#include "platform/files/spare_buffers.h"
#include "platform/io_result.h"

namespace quorvane::platform {

// Reads 8-bit text the way the conversion's scratch files are read back: numbers separated by
// any bytes up to 32, lines ended by LF or CR LF, and the byte 26 (Ctrl-Z) as end of file.
// It works on bytes in memory, so the rules can be checked without a file.
class TextReader {
 public:
  // Number failures are set in `io`; the memory goes back to `spares`, if given, at the end.
  TextReader(std::string bytes, IoResult& io, SpareBuffers* spares = nullptr);
  ~TextReader();
  TextReader(TextReader&&) noexcept = default;
  TextReader& operator=(TextReader&&) noexcept = default;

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

 private:
  std::string bytes_;
  std::size_t end_;  // the first Ctrl-Z, or the size
  std::size_t position_ = 0;
  IoResult* io_;
  SpareBuffers* spares_;
};

// The most of a text file that is read. The scratch files hold at most 10,000 lines of about
// a hundred bytes; anything past this bound was not written by a conversion and is ignored.
inline constexpr std::size_t kTextFileReadLimit = std::size_t{16} << 20;

// A text file opened for reading; it must exist and be a regular file, not a link to one
// (otherwise the code is 5). The whole file, up to kTextFileReadLimit bytes, is read when it
// is opened, so nothing stays open afterwards. Raises EInOutError with the operating
// system's code.
TextReader OpenTextForReading(const std::string& path, IoResult& io, SpareBuffers& spares);

// An 8-bit text file created (or truncated) for writing. Lines end with CR LF. What is
// written is kept in memory and stored when the file is closed; a file still open when an
// error passes is stored and closed by the destructor.
class TextWriter {
 public:
  // Raises EInOutError with the operating system's code when the file cannot be created, and
  // with 5 when its name holds a link or anything but a regular file.
  // The memory comes from `spares` and goes back there.
  TextWriter(const std::string& path, SpareBuffers& spares);
  ~TextWriter();
  TextWriter(const TextWriter&) = delete;
  TextWriter& operator=(const TextWriter&) = delete;

  void Write(std::string_view text) { buffer_.append(text); }
  void WriteLine(std::string_view text) {
    buffer_.append(text);
    buffer_.append("\r\n", 2);
  }

  // Stores the text and closes the file. A write that stores fewer bytes than asked, or a
  // full disk, raises EInOutError 101; other failures raise the operating system's code.
  void Close();

 private:
  // Returns the result code of storing and closing: 0 when all went well.
  int Flush();

  OwnedDescriptor fd_;
  std::string path_;
  SpareBuffers* spares_;
  std::string buffer_;
  // Where the text goes instead when own files are in memory (memory_files.h; fuzz builds).
  std::vector<std::uint8_t>* kept_ = nullptr;
};

}  // namespace quorvane::platform
