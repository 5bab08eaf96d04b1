/*
 * Moves bytes between memory and Windows handles and closes the handles it owns. Both transfer
 * loops go on until the span is used up or the system stops them, and report the bytes done
 * together with an error, so the caller can see a partial transfer.
 */
#include "platform/files/descriptor_io.h"

#include <windows.h>

#include <algorithm>

namespace quorvane::platform {
namespace {

HANDLE Handle(const OwnedDescriptor& file) {
  return reinterpret_cast<HANDLE>(file.Get());
}

// ReadFile and WriteFile take a 32-bit count; larger transfers go in parts of this size.
constexpr std::size_t kLargestPart = std::size_t{1} << 30;

// A transfer of 2.5 GiB is asked for as 1 GiB, 1 GiB and 0.5 GiB.
DWORD PartSize(std::size_t remaining) {
  return static_cast<DWORD>(std::min(remaining, kLargestPart));
}

}  // namespace

OwnedDescriptor::~OwnedDescriptor() {
  if (IsOpen()) ::CloseHandle(Handle(*this));
}

void OwnedDescriptor::Reset(Native file) {
  if (IsOpen()) ::CloseHandle(Handle(*this));
  file_ = file;
}

// The handle is forgotten before it is closed, so the destructor does not close it a second time
// even if CloseHandle fails.
int OwnedDescriptor::Close() {
  const HANDLE handle = Handle(*this);
  file_ = kNone;
  if (::CloseHandle(handle)) return 0;
  return static_cast<int>(::GetLastError());
}

Transfer ReadFully(const OwnedDescriptor& file, std::span<std::uint8_t> into) {
  Transfer transfer;
  while (transfer.done < into.size()) {
    DWORD n = 0;
    if (!::ReadFile(Handle(file), into.data() + transfer.done,
                    PartSize(into.size() - transfer.done), &n, nullptr)) {
      const DWORD error = ::GetLastError();
      // A pipe whose writer has gone has simply ended.
      if (error != ERROR_HANDLE_EOF && error != ERROR_BROKEN_PIPE) {
        transfer.error = static_cast<int>(error);
      }
      break;
    }
    // The end of the file: `error` is not set, so a short `done` is the only sign of it.
    if (n == 0) break;
    transfer.done += n;
  }
  return transfer;
}

Transfer WriteFully(const OwnedDescriptor& file, std::span<const std::uint8_t> bytes) {
  Transfer transfer;
  while (transfer.done < bytes.size()) {
    DWORD n = 0;
    if (!::WriteFile(Handle(file), bytes.data() + transfer.done,
                     PartSize(bytes.size() - transfer.done), &n, nullptr)) {
      transfer.error = static_cast<int>(::GetLastError());
      break;
    }
    // Without this stop, a write that succeeds with no bytes would be repeated forever.
    if (n == 0) {
      transfer.error = ERROR_DISK_FULL;
      break;
    }
    transfer.done += n;
  }
  return transfer;
}

FileSize SizeOfFile(const OwnedDescriptor& file) {
  LARGE_INTEGER size{};
  if (!::GetFileSizeEx(Handle(file), &size)) return {0, static_cast<int>(::GetLastError())};
  return {size.QuadPart > 0 ? static_cast<std::uint64_t>(size.QuadPart) : 0, 0};
}

}  // namespace quorvane::platform
