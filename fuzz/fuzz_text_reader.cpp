// The scratch-file readers on arbitrary contents: the first byte is the line capacity, and the
// lines alternate between two numbers and one text, as the normalisation reads them.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "conversion/scratch_text_reader.h"
#include "platform/io_result.h"

using namespace quorvane::conversion;
using quorvane::platform::IoResult;
namespace io_code = quorvane::platform::io_code;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t capacity = data[0];
  IoResult io;
  ScratchTextReader reader(std::string(reinterpret_cast<const char*>(data) + 1, size - 1), io);
  std::string line;
  for (bool numbers = true; !reader.AtEnd(); numbers = !numbers) {
    for (int i = 0; numbers && i < 2; ++i) {
      const long double value = reader.ReadNumber();
      const bool refused = io.Fetch() == io_code::kInvalidNumeric;
      // A number is finite, or it is refused with 106 and reads as 0.
      if (refused ? value != 0 : !std::isfinite(value)) std::abort();
    }
    line.clear();
    if (!numbers) reader.ReadLineInto(capacity, line);
    if (line.size() > capacity || line.find_first_of("\r\n\x1a") != std::string::npos) std::abort();
    reader.SkipLine();
  }
  return 0;
}
