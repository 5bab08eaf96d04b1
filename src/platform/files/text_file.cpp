/*
 * Moves text between files and memory in whole pieces. OpenTextForReading loads a file into a
 * TextReader, whose calls advance one shared position_ towards end_; TextWriter gathers text in
 * buffer_ until Flush stores it. ReadLineInto leaves the line end unread, so SkipLine has to
 * follow before the next line, while ReadNumber passes line ends as blanks. Both classes return
 * their memory to SpareBuffers when done, so that object must outlive them.
 */
#include "platform/files/text_file.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/errors.h"
#include "platform/files/descriptor_io.h"
#include "platform/files/memory_files.h"
#include "platform/files/own_file.h"
#include "platform/files/spare_buffers.h"
#include "platform/io_result.h"
#include "platform/os_error.h"
#include "text/decimal_syntax.h"

namespace quorvane::platform {
namespace {

constexpr unsigned char kEndOfFileMark = 26;  // Ctrl-Z
constexpr std::size_t kNumberRunLimit = 64;

}  // namespace

// The defaulted move copies spares_, so a moved-from reader also hands Keep whatever string it has
// left.
TextReader::~TextReader() {
  if (spares_ != nullptr) spares_->Keep(std::move(bytes_));
}

TextReader::TextReader(std::string bytes, IoResult& io, SpareBuffers* spares)
    : bytes_(std::move(bytes)), io_(&io), spares_(spares) {
  // For the bytes "12", Ctrl-Z, "34", end_ is 2: the mark and all that follows it stay in bytes_
  // but no read reaches them.
  end_ = bytes_.find(static_cast<char>(kEndOfFileMark));
  if (end_ == std::string::npos) end_ = bytes_.size();
}

long double TextReader::ReadNumber() {
  while (position_ < end_ && text::IsBlank(bytes_[position_])) ++position_;
  if (position_ >= end_) return 0;
  const std::size_t start = position_;
  // A run of 70 bytes is cut at 64, and the next call reads the other 6 as a number of their own.
  while (position_ < end_ && position_ - start < kNumberRunLimit &&
         !text::IsBlank(bytes_[position_])) {
    ++position_;
  }
  const auto value =
      text::ParseDecimal<long double>(std::string_view(bytes_).substr(start, position_ - start),
                                      text::DecimalUnderflow::kReadsAsZero);
  // position_ is already past the bad run, so a later call goes on with what follows instead of
  // failing on the same bytes again.
  if (!value) {
    io_->Set(io_code::kInvalidNumeric);
    return 0;
  }
  return *value;
}

void TextReader::SkipLine() {
  if (position_ >= end_) return;
  const void* found = std::memchr(bytes_.data() + position_, '\n', end_ - position_);
  position_ = found == nullptr
                  ? end_
                  : static_cast<std::size_t>(static_cast<const char*>(found) - bytes_.data()) + 1;
}

void TextReader::ReadLineInto(std::size_t capacity, std::string& line) {
  line.clear();
  // With "ab", CR, "cd", CR LF and enough capacity, the first pass takes "ab" and drops the lone
  // CR, the second takes "cd" and stops at the CR before the LF, giving "abcd". When the capacity
  // runs out first, the rest of the line stays unread for the next call.
  while (position_ < end_ && line.size() < capacity) {
    // The run of ordinary bytes from here is taken whole.
    const std::size_t limit = std::min(end_, position_ + (capacity - line.size()));
    std::size_t stop = position_;
    while (stop < limit && bytes_[stop] != '\n' && bytes_[stop] != '\r') ++stop;
    line.append(bytes_, position_, stop - position_);
    position_ = stop;
    if (stop == limit || bytes_[stop] == '\n') break;
    // A CR before an LF ends the line; one on its own is dropped.
    if (position_ + 1 < end_ && bytes_[position_ + 1] == '\n') break;
    ++position_;
  }
}

TextReader OpenTextForReading(const std::string& path, IoResult& io, SpareBuffers& spares) {
#if defined(QUORVANE_MEMORY_FILES)
  if (const std::vector<std::uint8_t>* kept = nullptr; FindOwnFileInMemory(path, kept)) {
    if (kept == nullptr) throw EInOutError(io_code::kFileNotFound);
    std::string bytes = spares.Take();
    bytes.assign(reinterpret_cast<const char*>(kept->data()),
                 std::min(kept->size(), kTextFileReadLimit));
    return TextReader(std::move(bytes), io, &spares);
  }
#endif
  const OpenedFile opened = OpenOwnFileForReading(path);
  if (!opened.file.IsOpen()) throw EInOutError(opened.error);
  std::string bytes = spares.Take();
  // Sized from the file's size and read in one call; a file that grew meanwhile is read on, up
  // to the limit, and what lies past it is left alone.
  const FileSize stated = SizeOfFile(opened.file);
  // A size that cannot be had is no error here; the hint just becomes 0 and the read itself
  // decides.
  const std::size_t hint = stated.error == 0 ? static_cast<std::size_t>(stated.bytes) : 0;
  const Transfer read = ReadToEnd(opened.file, hint, kTextFileReadLimit, bytes);
  if (read.error != 0) throw EInOutError(OsErrorCode(read.error, path));
  if (bytes.size() > kTextFileReadLimit) bytes.resize(kTextFileReadLimit);
  return TextReader(std::move(bytes), io, &spares);
}

TextWriter::TextWriter(const std::string& path, SpareBuffers& spares)
    : path_(path), spares_(&spares), buffer_(spares.Take()) {
#if defined(QUORVANE_MEMORY_FILES)
  if ((kept_ = CreateOwnFileInMemory(path)) != nullptr) return;
#endif
  OpenedFile opened = CreateOwnFile(path);
  if (!opened.file.IsOpen()) throw EInOutError(opened.error);
  fd_ = std::move(opened.file);
}

TextWriter::~TextWriter() {
  // An error is already on its way out; a second one from storing would only hide it.
  if (fd_.IsOpen() || kept_ != nullptr) static_cast<void>(Flush());
}

// Flush leaves the writer closed even when it fails, so a second Close raises kFileNotOpen and the
// destructor does not store the text again.
void TextWriter::Close() {
  if (!fd_.IsOpen() && kept_ == nullptr) throw EInOutError(io_code::kFileNotOpen);
  if (const int code = Flush(); code != 0) throw EInOutError(code);
}

int TextWriter::Flush() {
#if defined(QUORVANE_MEMORY_FILES)
  if (kept_ != nullptr) {
    const auto* text = reinterpret_cast<const std::uint8_t*>(buffer_.data());
    kept_->assign(text, text + buffer_.size());
    kept_ = nullptr;
    spares_->Keep(std::move(buffer_));
    // A moved-from string has no specified content, so it is emptied explicitly.
    buffer_.clear();
    return 0;
  }
#endif
  int code = 0;
  const Transfer written = WriteFully(
      fd_, std::span(reinterpret_cast<const std::uint8_t*>(buffer_.data()), buffer_.size()));
  if (written.error != 0) code = WriteFailureCode(written.error, path_);
  spares_->Keep(std::move(buffer_));
  buffer_.clear();
  // The file is closed even after a failed write, and the write's code, being the first, is the
  // one returned.
  if (const int error = fd_.Close(); error != 0 && code == 0) code = WriteFailureCode(error, path_);
  return code;
}

}  // namespace quorvane::platform
