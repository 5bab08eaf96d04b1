#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/scratch_text_reader.h"
#include "conversion/spare_buffers.h"
#include "platform/files/descriptor_io.h"
#include "platform/io_result.h"

namespace quorvane::conversion {

// The scratch files in ZOKA\TEMP: 8-bit text in files of the program's own
// (platform/files/own_file.h).

// The most of a scratch file that is read. The scratch files hold at most 10,000 lines of
// about a hundred bytes; anything past this bound was not written by a conversion and is
// ignored.
inline constexpr std::size_t kScratchTextReadLimit = std::size_t{16} << 20;

// A scratch file opened for reading; it must exist and be a regular file, not a link to one
// (otherwise the code is 5). The whole file, up to kScratchTextReadLimit bytes, is read when
// it is opened, so nothing stays open afterwards. Raises EInOutError with the operating
// system's code.
ScratchTextReader OpenScratchTextForReading(const std::string& path, platform::IoResult& io,
                                            SpareBuffers& spares);

// A scratch file created (or written over, and ended after the new text) for writing. Lines
// end with CR LF. What is written is
// kept in memory and stored when the file is closed; a file still open when an error passes
// is stored and closed by the destructor.
class ScratchTextWriter {
 public:
  // Raises EInOutError with the operating system's code when the file cannot be created, and
  // with 5 when its name holds a link or anything but a regular file.
  // The memory comes from `spares` and goes back there.
  ScratchTextWriter(const std::string& path, SpareBuffers& spares);
  ~ScratchTextWriter();
  ScratchTextWriter(const ScratchTextWriter&) = delete;
  ScratchTextWriter& operator=(const ScratchTextWriter&) = delete;

  static constexpr std::string_view kLineEnd = "\r\n";
  // Appends a line as WriteLine stores it, for text that is made before it is written.
  static void AppendLine(std::string& text, std::string_view line) {
    text.append(line);
    text.append(kLineEnd);
  }

  void Write(std::string_view text) { buffer_.append(text); }
  void WriteLine(std::string_view text) { AppendLine(buffer_, text); }

  // Stores the text and closes the file. A write that stores fewer bytes than asked, or a
  // full disk, raises EInOutError 101; other failures raise the operating system's code.
  void Close();

 private:
  // Returns the result code of storing and closing: 0 when all went well.
  int Flush();

  platform::OwnedDescriptor fd_;
  std::string path_;
  SpareBuffers* spares_;
  std::string buffer_;
  // Where the text goes instead when own files are in memory (memory_files.h; fuzz builds).
  std::vector<std::uint8_t>* kept_ = nullptr;
};

}  // namespace quorvane::conversion
