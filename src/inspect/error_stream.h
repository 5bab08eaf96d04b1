#pragma once

#include <ostream>
#include <streambuf>
#include <string>

#include "platform/console/output_descriptor.h"

namespace quorvane::inspect {

// A stream for the inspector's error lines that writes each whole line straight to an output
// descriptor, as the standard output is written: no line-end translation ("\n" stays one byte
// on Windows too) and, on a Windows console, the text as characters rather than bytes in the
// console's code page. What is left without a line end goes out when the stream is flushed.
class ErrorStream : public std::ostream {
 public:
  explicit ErrorStream(platform::OutputDescriptor& descriptor);
  ErrorStream(const ErrorStream&) = delete;
  ErrorStream& operator=(const ErrorStream&) = delete;
  ~ErrorStream() override;

 private:
  class Buffer : public std::streambuf {
   public:
    explicit Buffer(platform::OutputDescriptor& descriptor) : descriptor_(descriptor) {}

   protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* text, std::streamsize count) override;
    int sync() override;

   private:
    void WriteWholeLines();
    platform::OutputDescriptor& descriptor_;
    std::string pending_;
  };
  Buffer buffer_;
};

}  // namespace quorvane::inspect
