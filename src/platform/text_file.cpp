/*
 * Reads and writes small text files wholly in memory. OpenTextForReading loads the file and closes
 * it before TextReader parses the bytes, moving one position forward through them. TextWriter
 * creates its file at once but stores its buffer only in Flush, which Close or the destructor
 * runs; call Close to learn of a failure. Readers and writers pass their buffers on through one
 * shared list without a lock, so they belong on one thread.
 */
#include "platform/text_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/decimal_syntax.h"
#include "platform/errors.h"
#include "platform/io_result.h"
#include "platform/os_error.h"
#include "platform/regular_file.h"

namespace quorvane::platform {
namespace {

constexpr unsigned char kEndOfFileMark = 26;  // Ctrl-Z
constexpr std::size_t kNumberRunLimit = 64;

// Memory of earlier scratch files, so that the next one is read or written into pages the
// process already has instead of fresh ones from the system.
constexpr std::size_t kSpareBufferCount = 2;
constexpr std::size_t kLargestSpareBuffer = std::size_t{16} << 20;

std::vector<std::string>& SpareBuffers() {
  static std::vector<std::string> spares;
  return spares;
}

std::string TakeSpareBuffer() {
  auto& spares = SpareBuffers();
  if (spares.empty()) return {};
  std::string buffer = std::move(spares.back());
  spares.pop_back();
  buffer.clear();
  return buffer;
}

void KeepSpareBuffer(std::string&& buffer) {
  auto& spares = SpareBuffers();
  // A refused buffer is not moved from, so it stays with the caller's string, which frees it.
  if (buffer.capacity() <= 15 || buffer.capacity() > kLargestSpareBuffer) return;
  if (spares.size() < kSpareBufferCount) spares.push_back(std::move(buffer));
}

}  // namespace

TextReader::~TextReader() {
  KeepSpareBuffer(std::move(bytes_));
}

// The text ends at the first Ctrl-Z, if there is one: for "12", Ctrl-Z, "34" the end is 2 and "34"
// is never read.
TextReader::TextReader(std::string bytes) : bytes_(std::move(bytes)) {
  end_ = bytes_.find(static_cast<char>(kEndOfFileMark));
  if (end_ == std::string::npos) end_ = bytes_.size();
}

// Skips blanks, control characters and line ends alike, so a number may stand on a later line. At
// the end of the text it gives 0 without setting an I/O result.
long double TextReader::ReadNumber() {
  while (position_ < end_ && static_cast<unsigned char>(bytes_[position_]) <= 32) ++position_;
  if (position_ >= end_) return 0;
  const std::size_t start = position_;
  // A run longer than 64 bytes is cut there, and the next call goes on with the rest.
  while (position_ < end_ &&
         position_ - start<kNumberRunLimit&& static_cast<unsigned char>(bytes_[position_])> 32) {
    ++position_;
  }
  const auto value = ParseDecimal<long double>(
      std::string_view(bytes_).substr(start, position_ - start), DecimalUnderflow::kReadsAsZero);
  if (!value) {
    // The position is already past the bad run, so the next read does not meet it again.
    SetIoResult(io_code::kInvalidNumeric);
    return 0;
  }
  return *value;
}

void TextReader::SkipLine() {
  while (position_ < end_) {
    if (bytes_[position_++] == '\n') return;
  }
}

std::string TextReader::ReadLine(std::size_t capacity) {
  std::string line;
  ReadLineInto(capacity, line);
  return line;
}

// Stops before the line end and leaves it unread, so SkipLine must follow to reach the next line.
// Whatever exceeds `capacity` is also left unread.
void TextReader::ReadLineInto(std::size_t capacity, std::string& line) {
  line.clear();
  while (position_ < end_ && line.size() < capacity) {
    const char c = bytes_[position_];
    if (c == '\n') break;
    if (c == '\r') {
      // A lone carriage return is dropped: "ab\rc\r\n" gives "abc", with the position on the last
      // "\r".
      if (position_ + 1 < end_ && bytes_[position_ + 1] == '\n') break;
      ++position_;
      continue;
    }
    line.push_back(c);
    ++position_;
  }
}

TextReader OpenTextForReading(const std::string& path) {
  const OpenedFile file = OpenRegularFileForReading(path);
  if (file.fd < 0) throw EInOutError(file.error);
  std::string bytes = TakeSpareBuffer();
  int32_t failure = 0;
  // Sized from fstat and read in one call (one byte more shows the end without a second
  // buffer); a file that grew meanwhile is read on, up to the limit.
  struct stat info {};
  const std::size_t stated =
      ::fstat(file.fd, &info) == 0 ? static_cast<std::size_t>(std::max<off_t>(info.st_size, 0)) : 0;
  bytes.resize(std::min(stated + 1, kTextFileReadLimit));
  std::size_t size = 0;
  while (size < kTextFileReadLimit) {
    // A full buffer must grow first: a read into no space returns 0 and would pass for the end of
    // the file.
    if (size == bytes.size()) bytes.resize(std::min(2 * size, kTextFileReadLimit));
    const ssize_t n = ::read(file.fd, bytes.data() + size, bytes.size() - size);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      failure = OsErrorFromErrno(errno, path);
      break;
    }
    if (n == 0) break;
    size += static_cast<std::size_t>(n);
  }
  bytes.resize(size);
  ::close(file.fd);
  // Thrown only now, so that the descriptor is closed on a failed read as well.
  if (failure != 0) throw EInOutError(failure);
  return TextReader(std::move(bytes));
}

TextWriter::TextWriter(const std::string& path) : path_(path), buffer_(TakeSpareBuffer()) {
  const OpenedFile file = CreateRegularFile(path);
  if (file.fd < 0) throw EInOutError(file.error);
  fd_ = file.fd;
}

TextWriter::~TextWriter() {
  // An error is already on its way out; a second one from storing would only hide it.
  if (fd_ >= 0) static_cast<void>(Flush());
}

// Flush resets `fd_` even when it fails, so a second Close throws kFileNotOpen.
void TextWriter::Close() {
  if (fd_ < 0) throw EInOutError(io_code::kFileNotOpen);
  if (const int code = Flush(); code != 0) throw EInOutError(code);
}

// Stores the buffer and also closes the file, so it can run only once. The first error is the one
// returned; the file is closed regardless.
int TextWriter::Flush() {
  int code = 0;
  std::size_t done = 0;
  while (done < buffer_.size()) {
    const ssize_t n = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      code = n == 0 ? io_code::kDiskFull : WriteFailureCode(errno, path_);
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  KeepSpareBuffer(std::move(buffer_));
  // The string may be moved from or, if refused as a spare, still full; clearing makes it empty
  // either way.
  buffer_.clear();
  // An interrupted close counts as done and is not repeated.
  if (::close(fd_) != 0 && errno != EINTR && code == 0) code = WriteFailureCode(errno, path_);
  fd_ = -1;
  return code;
}

}  // namespace quorvane::platform
