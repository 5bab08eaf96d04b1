#include "conversion/spare_buffers.h"

#include <utility>

namespace quorvane::conversion {
namespace {
constexpr std::size_t kSpareBufferCount = 2;
constexpr std::size_t kLargestSpareBuffer = std::size_t{16} << 20;
}  // namespace

std::string SpareBuffers::Take() {
  if (spares_.empty()) return {};
  std::string buffer = std::move(spares_.back());
  spares_.pop_back();
  buffer.clear();
  return buffer;
}

void SpareBuffers::Keep(std::string&& buffer) {
  // Short texts live inside the string itself and have no memory to keep.
  if (buffer.capacity() <= 15 || buffer.capacity() > kLargestSpareBuffer) return;
  if (spares_.size() < kSpareBufferCount) spares_.push_back(std::move(buffer));
}

}  // namespace quorvane::conversion
