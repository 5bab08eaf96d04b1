#include <gtest/gtest.h>

#include <string>

#include "json_line_cases.h"
#include "support/record_builder.h"

namespace quorvane::inspect {
namespace {

// Every line byte for byte as its fixture holds it: members sorted by name, numbers in their
// shortest form, texts decoded from the code page with controls escaped.
TEST(RecordJsonLines, AreExactlyTheFixtures) {
  for (const JsonLineCase& c : JsonLineCases()) {
    SCOPED_TRACE(c.fixture);
    const auto bytes = testing::ReadFileBytes(QUORVANE_INSPECT_FIXTURES "/" + c.fixture);
    EXPECT_EQ(c.line + "\n", std::string(bytes.begin(), bytes.end()));
  }
}

}  // namespace
}  // namespace quorvane::inspect
