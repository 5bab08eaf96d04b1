/*
 * Gathers written text in a pending string and sends it to the descriptor up to its last line end,
 * keeping the rest for a flush or the destructor.
 */
#include "inspect/error_stream.h"

namespace quorvane::inspect {

ErrorStream::ErrorStream(platform::OutputDescriptor& descriptor)
    : std::ostream(nullptr), buffer_(descriptor) {
  // The base is built before buffer_, so it starts without a buffer and gets it here.
  rdbuf(&buffer_);
}

ErrorStream::~ErrorStream() {
  flush();
}

ErrorStream::Buffer::int_type ErrorStream::Buffer::overflow(int_type c) {
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  pending_ += traits_type::to_char_type(c);
  if (traits_type::to_char_type(c) == '\n') WriteWholeLines();
  return c;
}

std::streamsize ErrorStream::Buffer::xsputn(const char* text, std::streamsize count) {
  pending_.append(text, static_cast<std::size_t>(count));
  WriteWholeLines();
  return count;
}

int ErrorStream::Buffer::sync() {
  if (!pending_.empty()) descriptor_.Write(pending_);
  pending_.clear();
  return 0;
}

void ErrorStream::Buffer::WriteWholeLines() {
  // With "a\nb\nc" pending, "a\nb\n" goes out in one write and "c" stays.
  const std::size_t end = pending_.rfind('\n');
  if (end == std::string::npos) return;
  descriptor_.Write(std::string_view(pending_).substr(0, end + 1));
  pending_.erase(0, end + 1);
}

}  // namespace quorvane::inspect
