#include "platform/output_descriptor.h"

#include <windows.h>

#include <algorithm>
#include <cstddef>
#include <utility>

#include "platform/os_error.h"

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
  const int failure = WriteAll(reinterpret_cast<HANDLE>(target_), text);
  // A pipe whose reader has closed its end, or is closing it.
  if (failure == ERROR_BROKEN_PIPE || failure == ERROR_NO_DATA) {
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
