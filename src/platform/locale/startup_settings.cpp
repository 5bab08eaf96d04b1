/*
 * Wraps the environment in a replaceable lookup and picks locale settings through such a lookup.
 */
#include "platform/locale/startup_settings.h"

#include <cstdlib>

namespace quorvane::platform {

VariableLookup ProcessVariables() {
  return [](const char* name) -> std::optional<std::string> {
    const char* value = std::getenv(name);
    if (value == nullptr) return std::nullopt;
    // Copied, since a later change to the environment may overwrite getenv's text.
    return std::string(value);
  };
}

std::string LocaleOfCategory(const VariableLookup& lookup, const char* category_variable) {
  for (const char* variable : {"LC_ALL", category_variable, "LANG"}) {
    // An empty LC_ALL is passed over like an unset one, so LANG can still decide.
    if (auto value = lookup(variable); value && !value->empty()) return *value;
  }
  return {};
}

}  // namespace quorvane::platform
