#include "platform/console/output_descriptor.h"

#include <windows.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

#include "platform/os_error.h"
#include "text/wtf8.h"

namespace quorvane::platform {
namespace {

HANDLE StreamHandle(StandardStream stream) {
  return ::GetStdHandle(stream == StandardStream::kOutput ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
}

// WriteFile stores the bytes as they are: a "\n" stays one byte, whatever the C library's text
// mode would have made of it. Returns the error of the call that failed, or 0.
int WriteAll(HANDLE handle, std::string_view text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const auto part = static_cast<DWORD>(std::min<std::size_t>(text.size() - done, 1u << 30));
    DWORD n = 0;
    if (!::WriteFile(handle, text.data() + done, part, &n, nullptr)) {
      return static_cast<int>(::GetLastError());
    }
    if (n == 0) return ERROR_DISK_FULL;
    done += n;
  }
  return 0;
}

// A console shows characters, not bytes: UTF-8 written to it as bytes would be read in the
// console's own code page (437, 737, 866 ...), and every name outside ASCII would show
// garbled. The text goes to it as UTF-16 instead, whatever its code page. Returns the error of
// the call that failed, or 0.
int WriteToConsole(HANDLE handle, std::string_view text) {
  const std::u16string units = text::Utf16FromWtf8(text);
  std::size_t done = 0;
  while (done < units.size()) {
    auto part = std::min<std::size_t>(units.size() - done, 1u << 14);
    // A pair of surrogates goes in one call.
    if (done + part < units.size() && units[done + part - 1] >= 0xD800 &&
        units[done + part - 1] <= 0xDBFF) {
      --part;
    }
    DWORD n = 0;
    if (!::WriteConsoleW(handle, units.data() + done, static_cast<DWORD>(part), &n, nullptr)) {
      return static_cast<int>(::GetLastError());
    }
    if (n == 0) return ERROR_WRITE_FAULT;
    done += n;
  }
  return 0;
}

bool IsConsole(HANDLE handle) {
  DWORD mode = 0;
  return ::GetConsoleMode(handle, &mode) != 0;
}

}  // namespace

OutputDescriptor::OutputDescriptor(StandardStream stream)
    : stream_(stream),
      target_(reinterpret_cast<OwnedDescriptor::Native>(StreamHandle(stream))),
      terminal_(IsConsole(StreamHandle(stream))) {}

OutputDescriptor::OutputDescriptor(OwnedDescriptor file)
    : own_file_(std::move(file)),
      target_(own_file_.Get()),
      terminal_(IsConsole(reinterpret_cast<HANDLE>(target_))) {}

void OutputDescriptor::Write(std::string_view text) {
  if (reader_gone_ || text.empty()) return;
  const auto handle = reinterpret_cast<HANDLE>(target_);
  const int failure = terminal_ ? WriteToConsole(handle, text) : WriteAll(handle, text);
  // A pipe whose reader has closed its end, or is closing it; under Wine a host pipe without
  // a reader is one that is no longer connected.
  if (failure == ERROR_BROKEN_PIPE || failure == ERROR_NO_DATA ||
      failure == ERROR_PIPE_NOT_CONNECTED) {
    reader_gone_ = true;
  } else if (failure != 0 && failure_ == 0) {
    failure_ = failure;
  }
}

int OutputDescriptor::descriptor() const {
  if (!stream_) return -1;
  return *stream_ == StandardStream::kOutput ? 1 : 2;
}

}  // namespace quorvane::platform
