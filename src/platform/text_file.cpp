#include "platform/text_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "platform/descriptor_io.h"
#include "platform/errors.h"
#include "platform/io_result.h"
#include "platform/os_error.h"
#include "platform/regular_file.h"
#include "platform/spare_buffers.h"

namespace quorvane::platform {
namespace {

constexpr unsigned char kEndOfFileMark = 26;  // Ctrl-Z
constexpr std::size_t kNumberRunLimit = 64;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Where the first significant digit of a well-formed number stands as a power of ten, to tell
// an overflowing run from an underflowing one. Exponents are saturated, not wrapped.
int64_t DecimalMagnitude(std::string_view mantissa, int64_t exponent) {
  int64_t integer_digits = 0;
  int64_t leading_fraction_zeros = 0;
  bool in_fraction = false;
  bool seen_significant = false;
  for (char c : mantissa) {
    if (c == '.') {
      in_fraction = true;
    } else if (!in_fraction) {
      if (c != '0' || seen_significant) {
        seen_significant = true;
        ++integer_digits;
      }
    } else if (!seen_significant) {
      if (c != '0') {
        seen_significant = true;
      } else {
        ++leading_fraction_zeros;
      }
    }
  }
  const int64_t position = integer_digits > 0 ? integer_digits - 1 : -(leading_fraction_zeros + 1);
  return position + exponent;
}

// Accepts an optional sign, digits, optionally "." and digits, optionally "E" or "e" with an
// optional sign and digits. The mantissa needs one digit on either side of the point ("5."
// and ".5" convert); an exponent needs at least one digit.
std::optional<long double> ConvertNumber(std::string_view run) {
  std::size_t i = 0;
  bool negative = false;
  if (i < run.size() && (run[i] == '+' || run[i] == '-')) negative = run[i++] == '-';
  const std::size_t mantissa_start = i;
  std::size_t mantissa_digits = 0;
  const auto skip_digits = [&] {
    while (i < run.size() && IsDigit(run[i])) {
      ++i;
      ++mantissa_digits;
    }
  };
  skip_digits();
  if (i < run.size() && run[i] == '.') {
    ++i;
    skip_digits();
  }
  if (mantissa_digits == 0) return std::nullopt;
  const std::string_view mantissa = run.substr(mantissa_start, i - mantissa_start);
  int64_t exponent = 0;
  if (i < run.size() && (run[i] == 'E' || run[i] == 'e')) {
    ++i;
    bool exponent_negative = false;
    if (i < run.size() && (run[i] == '+' || run[i] == '-')) exponent_negative = run[i++] == '-';
    const std::size_t digits_start = i;
    while (i < run.size() && IsDigit(run[i])) {
      if (exponent < 1'000'000) exponent = exponent * 10 + (run[i] - '0');
      ++i;
    }
    if (i == digits_start) return std::nullopt;
    if (exponent_negative) exponent = -exponent;
  }
  if (i != run.size()) return std::nullopt;

  // from_chars takes no "+" and is independent of the locale.
  const std::string_view unsigned_text = run.substr(mantissa_start);
  long double value = 0;
  const auto [end, error] =
      std::from_chars(unsigned_text.data(), unsigned_text.data() + unsigned_text.size(), value);
  if (error == std::errc::result_out_of_range) {
    // Too large even for the extended type: it does not convert. Too small: it is zero.
    if (DecimalMagnitude(mantissa, exponent) >= 0) return std::nullopt;
    value = 0;
  } else if (error != std::errc() || end != unsigned_text.data() + unsigned_text.size()) {
    return std::nullopt;
  }
  return negative ? -value : value;
}

}  // namespace

TextReader::~TextReader() {
  if (spares_ != nullptr) spares_->Keep(std::move(bytes_));
}

TextReader::TextReader(std::string bytes, IoResult& io, SpareBuffers* spares)
    : bytes_(std::move(bytes)), io_(&io), spares_(spares) {
  end_ = bytes_.find(static_cast<char>(kEndOfFileMark));
  if (end_ == std::string::npos) end_ = bytes_.size();
}

long double TextReader::ReadNumber() {
  while (position_ < end_ && static_cast<unsigned char>(bytes_[position_]) <= 32) ++position_;
  if (position_ >= end_) return 0;
  const std::size_t start = position_;
  while (position_ < end_ &&
         position_ - start<kNumberRunLimit&& static_cast<unsigned char>(bytes_[position_])> 32) {
    ++position_;
  }
  const auto value = ConvertNumber(std::string_view(bytes_).substr(start, position_ - start));
  if (!value) {
    io_->Set(io_code::kInvalidNumeric);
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

void TextReader::ReadLineInto(std::size_t capacity, std::string& line) {
  line.clear();
  while (position_ < end_ && line.size() < capacity) {
    const char c = bytes_[position_];
    if (c == '\n') break;
    if (c == '\r') {
      if (position_ + 1 < end_ && bytes_[position_ + 1] == '\n') break;
      ++position_;
      continue;
    }
    line.push_back(c);
    ++position_;
  }
}

TextReader OpenTextForReading(const std::string& path, IoResult& io, SpareBuffers& spares) {
  const OpenedFile file = OpenRegularFileForReading(path);
  if (file.fd < 0) throw EInOutError(file.error);
  OwnedDescriptor descriptor(file.fd);
  std::string bytes = spares.Take();
  // Sized from fstat and read in one call; a file that grew meanwhile is read on, up to the
  // limit, and what lies past it is left alone.
  struct stat info {};
  const std::size_t stated =
      ::fstat(file.fd, &info) == 0 ? static_cast<std::size_t>(std::max<off_t>(info.st_size, 0)) : 0;
  const Transfer read = ReadToEnd(file.fd, stated, kTextFileReadLimit, bytes);
  if (read.error != 0) throw EInOutError(OsErrorFromErrno(read.error, path));
  if (bytes.size() > kTextFileReadLimit) bytes.resize(kTextFileReadLimit);
  return TextReader(std::move(bytes), io, &spares);
}

TextWriter::TextWriter(const std::string& path, SpareBuffers& spares)
    : path_(path), spares_(&spares), buffer_(spares.Take()) {
  const OpenedFile file = CreateRegularFile(path);
  if (file.fd < 0) throw EInOutError(file.error);
  fd_ = file.fd;
}

TextWriter::~TextWriter() {
  // An error is already on its way out; a second one from storing would only hide it.
  if (fd_ >= 0) static_cast<void>(Flush());
}

void TextWriter::Close() {
  if (fd_ < 0) throw EInOutError(io_code::kFileNotOpen);
  if (const int code = Flush(); code != 0) throw EInOutError(code);
}

int TextWriter::Flush() {
  int code = 0;
  const Transfer written = WriteFully(
      fd_, std::span(reinterpret_cast<const std::uint8_t*>(buffer_.data()), buffer_.size()));
  if (written.error != 0) code = WriteFailureCode(written.error, path_);
  spares_->Keep(std::move(buffer_));
  buffer_.clear();
  if (::close(fd_) != 0 && errno != EINTR && code == 0) code = WriteFailureCode(errno, path_);
  fd_ = -1;
  return code;
}

}  // namespace quorvane::platform
