#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace quorvane::ui::common {

// Puts a UTF-8 text in lower case; each toolkit brings its own knowledge of letters.
using LowerCase = std::function<std::string(std::string_view utf8_text)>;
// Lower case for ASCII letters; every other byte stays as it is.
std::string AsciiLowerCase(std::string_view text);

// The title that captions the program's message and error boxes, from the program file's
// path in UTF-8: its name without the folder, cut at its first ".", every character after
// the first in lower case.
std::string ApplicationTitle(std::string_view utf8_program_path,
                             const LowerCase& lower_case = AsciiLowerCase);

// The text an error box shows for an error's message: a "." is added when the last byte
// sorts after "." (so "File not found" gains one and "Disk full." or "abc-" do not).
std::string ErrorBoxText(std::string_view message);

}  // namespace quorvane::ui::common
