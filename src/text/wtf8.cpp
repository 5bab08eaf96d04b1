/*
 * Both directions use the shared UTF-8 converters with surrogates accepted, so an unpaired one
 * survives the round trip.
 */
#include "text/wtf8.h"

#include "text/utf8.h"

namespace quorvane::text {

std::string Wtf8FromUtf16(std::u16string_view units) {
  return text::Utf8FromUtf16(units, text::Surrogates::kAccepted);
}

std::u16string Utf16FromWtf8(std::string_view bytes) {
  return text::Utf16FromUtf8(bytes, text::Surrogates::kAccepted);
}

}  // namespace quorvane::text
