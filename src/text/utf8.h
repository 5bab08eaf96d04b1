#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// UTF-8 as the program reads it everywhere: the one decoder behind the display of names and
// paths, the command line, the code-page conversions and WTF-8.
namespace quorvane::text {

// A character read from the start of some bytes: its code point and how many bytes it took;
// a length of 0 when the first byte begins no well-formed character.
struct Utf8Character {
  char32_t code_point = 0;
  std::size_t length = 0;
};

// Whether three-byte forms of the surrogates U+D800 to U+DFFF count as characters: they do
// in WTF-8, the form that carries Windows file names which are not well-formed UTF-16.
enum class Surrogates { kRefused, kAccepted };

// The character at the start of `text`. Refused: a stray continuation byte, a cut or overlong
// sequence, a value beyond U+10FFFF and (unless accepted) a surrogate.
Utf8Character ReadUtf8Character(std::string_view text,
                                Surrogates surrogates = Surrogates::kRefused);

// The length of the well-formed UTF-8 character that starts `text` (1 to 4), or 0.
inline std::size_t Utf8CharacterLength(std::string_view text) {
  return ReadUtf8Character(text).length;
}

// Appends the UTF-8 form of a code point (a surrogate too, in three bytes).
void AppendUtf8(std::string& text, char32_t code_point);

// Appends the UTF-16 form of a code point (a surrogate as the unit it is).
void AppendUtf16(std::u16string& units, char32_t code_point);

// Text as UTF-16, each byte that begins no well-formed character read as U+FFFD; accepted
// three-byte surrogates as the units they stand for.
std::u16string Utf16FromUtf8(std::string_view text, Surrogates surrogates = Surrogates::kRefused);
// UTF-16 as UTF-8; a surrogate without its partner becomes U+FFFD, or, accepted, the three
// bytes of its code point.
std::string Utf8FromUtf16(std::u16string_view units, Surrogates surrogates = Surrogates::kRefused);

// Bytes read as UTF-8, with each byte that does not begin a well-formed character (a stray
// continuation byte, a cut or overlong sequence, a surrogate, a value beyond U+10FFFF)
// replaced by U+FFFD, and a byte-order mark at the very start left out.
std::string Utf8WithReplacements(std::string_view bytes);

}  // namespace quorvane::text
