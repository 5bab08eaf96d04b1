#include "platform/process/process_environment.h"

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/process/process_heap.h"

namespace quorvane::platform {
namespace {

// The variables in the locale's character set, turned into the ANSI code page. A text
// never carries a zero byte, so the conversion's output is cut at one should it appear.
std::vector<std::string> AnsiEnvironmentTexts(const TextEncoding& encoding) {
  std::vector<std::string> texts;
  for (char** variable = environ; variable != nullptr && *variable != nullptr; ++variable) {
    std::string text = encoding.LocaleToAnsi(*variable);
    text.resize(std::strlen(text.c_str()));
    texts.push_back(std::move(text));
  }
  return texts;
}

}  // namespace

char* GetProcessEnvironmentBlock(const TextEncoding& encoding) {
  const std::vector<std::string> texts = AnsiEnvironmentTexts(encoding);
  std::size_t size = 1;
  for (const std::string& text : texts) size += text.size() + 1;

  auto* block = static_cast<char*>(ProcessHeapAlloc(size));
  if (block == nullptr) return nullptr;
  char* cursor = block;
  for (const std::string& text : texts) {
    // An empty text would end the block early; the environment holds none that matter.
    if (text.empty()) continue;
    std::memcpy(cursor, text.data(), text.size());
    cursor += text.size();
    *cursor++ = '\0';
  }
  *cursor = '\0';
  return block;
}

void FreeProcessEnvironmentBlock(char* block) {
  ProcessHeapFree(block);
}

// A name outside ASCII is stored in the ANSI code page but set in the locale's character
// set: the variables whose names read so in the ANSI code page are the ones removed.
void RemoveProcessEnvironmentVariable(const std::string& name, const TextEncoding& encoding) {
  const bool ascii = std::all_of(name.begin(), name.end(),
                                 [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (ascii) {
    ::unsetenv(name.c_str());
    return;
  }
  std::vector<std::string> matching;
  for (char** variable = environ; variable != nullptr && *variable != nullptr; ++variable) {
    const std::string_view text(*variable);
    const std::string_view locale_name = text.substr(0, text.find('='));
    if (encoding.LocaleToAnsi(locale_name) == name) matching.emplace_back(locale_name);
  }
  for (const std::string& locale_name : matching) ::unsetenv(locale_name.c_str());
}

}  // namespace quorvane::platform
