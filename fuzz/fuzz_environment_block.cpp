// Environment blocks read and built again: the built block is the entries of the input in
// order, each as name=value, and reading it back gives the same entries.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "environment/environ.h"

using quorvane::environment::EnvironmentBlockPtr;
using quorvane::environment::TEnvironment;

namespace {

using Entries = std::vector<std::pair<std::string_view, std::string_view>>;

// Independent of the reader: texts up to the empty one; the first "=" splits a text, one
// without "=" has an empty value, and one beginning with "=" is skipped.
Entries ExpectedEntries(const std::string& block) {
  Entries entries;
  for (const char* text = block.c_str(); *text != '\0'; text += std::strlen(text) + 1) {
    const std::string_view whole(text);
    const std::size_t equals = whole.find('=');
    if (equals == 0) continue;
    if (equals == std::string_view::npos) {
      entries.emplace_back(whole, std::string_view());
    } else {
      entries.emplace_back(whole.substr(0, equals), whole.substr(equals + 1));
    }
  }
  return entries;
}

std::string BlockOf(const Entries& entries) {
  std::string block;
  for (const auto& [name, value] : entries) {
    block.append(name).append("=").append(value).push_back('\0');
  }
  block.push_back('\0');
  return block;
}

void RequireEntries(const TEnvironment& environment, const Entries& entries) {
  if (environment.Count() != static_cast<std::int32_t>(entries.size())) std::abort();
  for (std::int32_t i = 0; i < environment.Count(); ++i) {
    if (environment.ValueAt(i) != entries[static_cast<std::size_t>(i)].second) std::abort();
  }
  const std::string expected = BlockOf(entries);
  if (environment.BlockSize() != static_cast<std::int32_t>(expected.size())) std::abort();
  const EnvironmentBlockPtr block(environment.GetBlock());
  if (std::memcmp(block.get(), expected.data(), expected.size()) != 0) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input = std::string(reinterpret_cast<const char*>(data), size) + '\0' + '\0';
  Entries entries = ExpectedEntries(input);
  TEnvironment environment(input.c_str());
  RequireEntries(environment, entries);
  if (!entries.empty() && environment.GetValue(entries[0].first) != entries[0].second) std::abort();
  const EnvironmentBlockPtr block(environment.GetBlock());
  RequireEntries(TEnvironment(block.get()), entries);
  if (entries.empty()) return 0;
  const std::size_t removed = size % entries.size();
  environment.Delete(static_cast<std::int32_t>(removed));
  entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(removed));
  RequireEntries(environment, entries);
  return 0;
}
