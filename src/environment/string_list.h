#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/locale/text_encoding.h"

namespace quorvane::environment {

// A list of names, each with a value of its own. Entries stay in the order in which they
// were added and a repeated name keeps all its entries; lookup by name ignores letter
// case. A value can be absent (released while its name stays).
class TStringList {
 public:
  // Names outside ASCII are compared as texts of `encoding`: by default that of the start-up
  // settings read when the list is made.
  TStringList();
  explicit TStringList(platform::TextEncoding encoding) : encoding_(std::move(encoding)) {}

  struct Entry {
    std::string name;
    std::optional<std::string> value;
  };

  const platform::TextEncoding& Encoding() const { return encoding_; }
  int32_t Count() const { return static_cast<int32_t>(entries_.size()); }
  void Add(std::string name, std::optional<std::string> value);
  void Clear() { entries_.clear(); }

  // Entry access raises EStringListError for an index outside 0 to Count() - 1.
  const Entry& At(int32_t index) const;
  Entry& At(int32_t index);
  void Delete(int32_t index);

  // The first entry whose name matches, or -1.
  int32_t IndexOfName(std::string_view name) const;

  std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
  std::vector<Entry>::const_iterator end() const { return entries_.end(); }

 private:
  void CheckIndex(int32_t index) const;

  platform::TextEncoding encoding_;
  std::vector<Entry> entries_;
};

}  // namespace quorvane::environment
