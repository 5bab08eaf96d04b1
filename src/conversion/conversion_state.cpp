/*
 * Holds one process-wide ConversionState, built on first use and replaced whole by a reset.
 */
#include "conversion/conversion_state.h"

#include "platform/large_pages.h"

namespace quorvane::conversion {
namespace {
platform::LargePagesPtr<ConversionState>& Instance() {
  static platform::LargePagesPtr<ConversionState> state =
      platform::MakeInLargePages<ConversionState>();
  return state;
}
}  // namespace

ConversionState& State() {
  return *Instance();
}

// References taken from State() before this call must not be used after it.
void ResetState() {
  Instance() = platform::MakeInLargePages<ConversionState>();
}

}  // namespace quorvane::conversion
