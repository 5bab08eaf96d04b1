#pragma once

#include <string>

namespace quorvane::platform {

// The user's locale for one category as an ICU locale name ("de_DE"), read from the
// environment as the C library does: LC_ALL, else the category's own variable (such as
// "LC_NUMERIC"), else LANG; "en_US_POSIX" for C and POSIX. Read on each call, so that it
// always matches the environment, and looked up in ICU's data, so that it does not depend
// on which locales the system has generated.
std::string UserLocaleName(const char* category_variable);

}  // namespace quorvane::platform
