#include "conversion/conversion_state.h"

#include <memory>

namespace quorvane::conversion {
namespace {
std::unique_ptr<ConversionState>& Instance() {
  static std::unique_ptr<ConversionState> state = std::make_unique<ConversionState>();
  return state;
}
}  // namespace

ConversionState& State() {
  return *Instance();
}

void ResetState() {
  Instance() = std::make_unique<ConversionState>();
}

}  // namespace quorvane::conversion
