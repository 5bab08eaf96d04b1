/*
 * Keeps names and their values in a vector in the order added, so an entry number is a vector
 * position. Access and deletion by number pass through one range check that throws, while a search
 * by name runs from the front and answers -1 when nothing matches.
 */
#include "environment/string_list.h"

#include "environment/rtl_errors.h"
#include "platform/files/name_compare.h"
#include "platform/locale/startup_settings.h"

namespace quorvane::environment {

TStringList::TStringList()
    : encoding_(platform::ReadStartupSettings(platform::ProcessVariables()).locale.character_type) {
}

void TStringList::Add(std::string name, std::optional<std::string> value) {
  entries_.push_back({std::move(name), std::move(value)});
}

void TStringList::CheckIndex(int32_t index) const {
  if (index < 0 || index >= Count()) throw EStringListError(index);
}

const TStringList::Entry& TStringList::At(int32_t index) const {
  CheckIndex(index);
  return entries_[static_cast<std::size_t>(index)];
}

TStringList::Entry& TStringList::At(int32_t index) {
  CheckIndex(index);
  return entries_[static_cast<std::size_t>(index)];
}

void TStringList::Delete(int32_t index) {
  CheckIndex(index);
  // Later entries move down by one, so numbers and references held for them no longer fit.
  entries_.erase(entries_.begin() + index);
}

int32_t TStringList::IndexOfName(std::string_view name) const {
  for (int32_t index = 0; index < Count(); ++index) {
    if (platform::SameTextIgnoringCase(entries_[static_cast<std::size_t>(index)].name, name,
                                       encoding_)) {
      return index;
    }
  }
  return -1;
}

}  // namespace quorvane::environment
