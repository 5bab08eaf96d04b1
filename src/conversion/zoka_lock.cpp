#include "conversion/zoka_lock.h"

#include <cstdint>

#include "platform/locale/text_encoding.h"

namespace quorvane::conversion {
namespace {

void AppendHex(std::string& text, std::uint64_t value, int digits) {
  constexpr char kDigits[] = "0123456789abcdef";
  for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) {
    text += kDigits[(value >> shift) & 0xF];
  }
}

}  // namespace

std::string ZokaLockName(const platform::FolderIdentity& folder) {
  std::string name = "Global\\quorvane-zoka-";
  AppendHex(name, folder.volume, 8);
  name += '-';
  AppendHex(name, folder.index, 16);
  return name;
}

ZokaLock::ZokaLock(const std::string& folder, const ReportWaiting& report_waiting,
                   const KeepWaiting& keep_waiting)
    : lock_(folder, &ZokaLockName) {
  using State = platform::FolderLock::State;
  State state = lock_.Try();
  if (state == State::kBusy) {
    if (report_waiting) {
      report_waiting("Waiting for another conversion using " + platform::NativePathToUtf8(folder) +
                     " ...");
    }
    state = lock_.Wait(keep_waiting);
    if (state == State::kBusy) throw EWaitAbandoned(platform::NativePathToUtf8(folder));
  }
  if (state == State::kFailed) {
    throw EFolderNotLocked(platform::NativePathToUtf8(folder), lock_.Failure());
  }
}

}  // namespace quorvane::conversion
