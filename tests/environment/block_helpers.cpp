/*
 * Builds environment blocks for the tests and turns snapshots back into strings that can be
 * compared. The readers take the buffer from GetBlock into an EnvironmentBlockPtr and return
 * copies, so no result points into a released block.
 */
#include "block_helpers.h"

#include <cstring>

namespace quorvane::environment::testing {

std::string MakeBlock(std::initializer_list<std::string_view> texts) {
  std::string block;
  for (std::string_view text : texts) {
    block.append(text);
    block.push_back('\0');
  }
  // With no texts this is the sole byte, which reads as an empty block.
  block.push_back('\0');
  return block;
}

std::vector<std::string> BlockTexts(const char* block) {
  std::vector<std::string> texts;
  for (const char* text = block; *text != '\0'; text += std::strlen(text) + 1) {
    texts.emplace_back(text);
  }
  return texts;
}

std::string BuiltBlock(const TEnvironment& environment) {
  const EnvironmentBlockPtr block(environment.GetBlock());
  // The explicit length keeps the zeros between entries; a string made from the pointer alone
  // would stop at the first.
  return std::string(block.get(), static_cast<std::size_t>(environment.BlockSize()));
}

std::vector<std::string> EntryTexts(const TEnvironment& environment) {
  const EnvironmentBlockPtr block(environment.GetBlock());
  return BlockTexts(block.get());
}

int MeasuredBlockSize(const TEnvironment& environment) {
  int size = 1;
  for (const std::string& text : EntryTexts(environment)) size += static_cast<int>(text.size()) + 1;
  return size;
}

int IndexOfName(const TEnvironment& environment, std::string_view name) {
  const std::vector<std::string> texts = EntryTexts(environment);
  for (std::size_t index = 0; index < texts.size(); ++index) {
    // Letter case counts here, unlike in GetValue. Without an equals sign, find gives npos and the
    // whole text is the name.
    if (std::string_view(texts[index]).substr(0, texts[index].find('=')) == name) {
      return static_cast<int>(index);
    }
  }
  return -1;
}

}  // namespace quorvane::environment::testing
