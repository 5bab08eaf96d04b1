#pragma once

#include <string>
#include <string_view>

namespace quorvane::text {

// Windows file names are sequences of 16-bit units that need not be well-formed UTF-16: a
// surrogate without its partner is a valid name. The program keeps paths as 8-bit text, so
// such a unit is written as the three bytes its code point would take in UTF-8 (the form
// known as WTF-8), and read back to the same unit; everything else is plain UTF-8. A name the
// system gives thus names the same file when it is given back.

// The 8-bit form of 16-bit units: UTF-8, with an unpaired surrogate in three bytes.
std::string Wtf8FromUtf16(std::u16string_view units);

// The 16-bit units of 8-bit text: UTF-8, and three-byte surrogates as the units they stand for
// (a pair of them written apart is read as the pair). A byte that begins no well-formed
// sequence reads as U+FFFD, as the system's own conversion reads it.
std::u16string Utf16FromWtf8(std::string_view bytes);

}  // namespace quorvane::text
