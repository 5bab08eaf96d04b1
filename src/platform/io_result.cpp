/*
 * Keeps one pending result code, which setting overwrites, fetching returns and clears to 0, and
 * peeking leaves alone.
 */
#include "platform/io_result.h"

namespace quorvane::platform {
namespace {
int32_t pending_code = 0;
}

void SetIoResult(int32_t code) {
  pending_code = code;
}

int32_t FetchIoResult() {
  const int32_t code = pending_code;
  pending_code = 0;
  return code;
}

int32_t PeekIoResult() {
  return pending_code;
}

}  // namespace quorvane::platform
