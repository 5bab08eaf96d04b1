#pragma once

#include <functional>
#include <optional>
#include <string>

namespace quorvane::platform {

// Looks an environment variable up: its value, or nothing when it is not set.
using VariableLookup = std::function<std::optional<std::string>(const char* name)>;

// The process's own environment.
VariableLookup ProcessVariables();

// The locale setting of one category as the C library finds it: LC_ALL, else the category's
// own variable (such as "LC_NUMERIC"), else LANG, the first that is set and not empty; empty
// when none is.
std::string LocaleOfCategory(const VariableLookup& lookup, const char* category_variable);

// The locale settings a run works with, one per category. Windows has no such variables and
// keeps one locale per user: there every setting is empty, which the functions that take
// a setting read as the user's (or the system's) own.
struct LocaleSettings {
  std::string character_type;  // LC_CTYPE: the character set of texts and names
  std::string numeric;         // LC_NUMERIC: the decimal separator of displayed parameters
  std::string time;            // LC_TIME: the short date format
  std::string messages;        // LC_MESSAGES: the language a record is stamped with
};

// What a run takes from its surroundings once, when it starts: the environment does not
// change under a running conversion, and nothing has to be looked up for every file.
struct StartupSettings {
  LocaleSettings locale;
  // The folder that stands for drive C: $QUORVANE_DRIVE_C when it is set and not empty (tests
  // use it); otherwise "C:" itself on Windows, and $HOME elsewhere.
  std::string drive_c;
};

StartupSettings ReadStartupSettings(const VariableLookup& lookup);

}  // namespace quorvane::platform
