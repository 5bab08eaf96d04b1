/*
 * Picks a Windows code page from a locale name and converts 8-bit text between that code page, the
 * locale's codeset and UTF-8. A conversion by TextEncoding goes through UTF-16: ToUnicode decodes
 * the source bytes, FromUnicode encodes the result for the target, and both open an ICU converter
 * for that one call. The constructor fixes the code page and codeset, and the const methods only
 * read them. Cutting a prefix works on the bytes alone, without ICU.
 */
#include "platform/text_encoding.h"

#include <unicode/ucnv.h>

#include <QFile>
#include <array>
#include <memory>
#include <vector>

namespace quorvane::platform {
namespace {

// The codeset part of a locale name ("el_GR.ISO-8859-7@euro" gives "ISO-8859-7"); modern
// systems without one speak UTF-8.
std::string LocaleCodeset(std::string_view name) {
  const auto dot = name.find('.');
  if (dot == std::string_view::npos) return "UTF-8";
  std::string_view codeset = name.substr(dot + 1);
  codeset = codeset.substr(0, codeset.find('@'));
  // A name that stops at its dot, such as "el_GR.", also counts as UTF-8.
  return codeset.empty() ? "UTF-8" : std::string(codeset);
}

// Lets the unique_ptr close the converter on the early failure returns too.
struct ConverterCloser {
  void operator()(UConverter* converter) const { ucnv_close(converter); }
};
using Converter = std::unique_ptr<UConverter, ConverterCloser>;

// A charset name that ICU cannot open falls back to windows-1252, so an unfamiliar codeset in the
// locale setting does not stop the conversion.
Converter OpenConverter(const std::string& name) {
  UErrorCode status = U_ZERO_ERROR;
  Converter converter(ucnv_open(name.c_str(), &status));
  if (U_FAILURE(status)) {
    // ICU calls do nothing when the status passed in already holds a failure, so it is cleared
    // before the second attempt.
    status = U_ZERO_ERROR;
    converter.reset(ucnv_open("windows-1252", &status));
  }
  return converter;
}

std::u16string ToUnicode(const std::string& charset, std::string_view bytes) {
  if (bytes.empty()) return {};
  Converter converter = OpenConverter(charset);
  std::u16string result(bytes.size() * 2 + 2, u'\0');
  UErrorCode status = U_ZERO_ERROR;
  const int32_t length = ucnv_toUChars(converter.get(), reinterpret_cast<UChar*>(result.data()),
                                       static_cast<int32_t>(result.size()), bytes.data(),
                                       static_cast<int32_t>(bytes.size()), &status);
  // A failed conversion gives an empty string, not a partly decoded one.
  if (U_FAILURE(status)) return {};
  result.resize(static_cast<std::size_t>(length));
  return result;
}

std::string FromUnicode(const std::string& charset, const std::u16string& text,
                        bool question_mark_for_missing) {
  if (text.empty()) return {};
  Converter converter = OpenConverter(charset);
  UErrorCode status = U_ZERO_ERROR;
  // Without this, ICU would write the charset's own substitution character, which for the Windows
  // code pages is usually a control byte.
  if (question_mark_for_missing) ucnv_setSubstChars(converter.get(), "?", 1, &status);
  // UTF-8 needs at most three bytes for one UTF-16 unit (a surrogate pair takes four for its two),
  // so four per unit leaves room to spare.
  std::string result(text.size() * 4 + 4, '\0');
  // A failure to set the substitute must not make the conversion below return at once.
  status = U_ZERO_ERROR;
  const int32_t length = ucnv_fromUChars(
      converter.get(), result.data(), static_cast<int32_t>(result.size()),
      reinterpret_cast<const UChar*>(text.data()), static_cast<int32_t>(text.size()), &status);
  if (U_FAILURE(status)) return {};
  result.resize(static_cast<std::size_t>(length));
  return result;
}

// The modifier of a locale name: "latin" of "sr_RS.UTF-8@latin"; empty when it has none.
std::string_view LocaleModifier(std::string_view locale_name) {
  const auto at = locale_name.find('@');
  if (at == std::string_view::npos) return {};
  const std::string_view modifier = locale_name.substr(at + 1);
  return modifier.substr(0, modifier.find('.'));
}

}  // namespace

int AnsiCodePageForLocale(std::string_view locale_name) {
  const std::string_view language = locale_name.substr(0, locale_name.find_first_of("_.@"));
  // Serbian is written in Cyrillic unless the modifier asks for the Latin script, which
  // Windows keeps in the Central European code page.
  if (language == "sr" && LocaleModifier(locale_name) == "latin") return 1250;
  // The two characters after the underscore: "zh_TW.UTF-8" gives "TW". Only Chinese needs them, to
  // tell Traditional (950) from Simplified (936).
  const std::string_view territory = locale_name.find('_') == std::string_view::npos
                                         ? std::string_view{}
                                         : locale_name.substr(locale_name.find('_') + 1, 2);
  struct Entry {
    std::string_view language;
    int code_page;
  };
  static constexpr std::array<Entry, 32> kTable{{
      {"el", 1253}, {"ru", 1251}, {"uk", 1251}, {"be", 1251}, {"bg", 1251}, {"mk", 1251},
      {"sr", 1251}, {"kk", 1251}, {"ky", 1251}, {"mn", 1251}, {"tt", 1251}, {"pl", 1250},
      {"cs", 1250}, {"sk", 1250}, {"hu", 1250}, {"sl", 1250}, {"hr", 1250}, {"ro", 1250},
      {"sq", 1250}, {"bs", 1250}, {"tr", 1254}, {"az", 1254}, {"he", 1255}, {"ar", 1256},
      {"fa", 1256}, {"ur", 1256}, {"et", 1257}, {"lv", 1257}, {"lt", 1257}, {"vi", 1258},
      {"th", 874},  {"ja", 932},
  }};
  if (language == "ko") return 949;
  if (language == "zh") return territory == "TW" || territory == "HK" ? 950 : 936;
  for (const Entry& entry : kTable) {
    if (entry.language == language) return entry.code_page;
  }
  // Languages without an entry end here, as do "C" and "POSIX".
  return 1252;
}

bool IsLeadByte(int code_page, unsigned char byte) {
  switch (code_page) {
    case 932:  // Shift JIS: 0xA1 to 0xDF are single-byte katakana.
      return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
    case 936:
    case 949:
    case 950:
      return byte >= 0x81 && byte <= 0xFE;
    default:
      return false;
  }
}

std::size_t AnsiPrefixLength(std::string_view ansi, std::size_t limit, int code_page) {
  // A trail byte can take the value of a lead byte, so characters are counted from the start.
  std::size_t length = 0;
  while (length < ansi.size()) {
    // A lead byte at the very end has no trail byte and counts as a character of its own, so the
    // scan never steps past the text.
    const bool two_bytes =
        IsLeadByte(code_page, static_cast<unsigned char>(ansi[length])) && length + 1 < ansi.size();
    const std::size_t next = length + (two_bytes ? 2 : 1);
    // In code page 932 the bytes 83 41 42 give length 0 for a limit of 1, because 83 41 may not be
    // split, and length 2 for a limit of 2.
    if (next > limit) break;
    length = next;
  }
  return length;
}

// An empty name gives code page 1252 and the codeset UTF-8, the same as "C".
TextEncoding::TextEncoding(std::string_view locale_name)
    : code_page_(AnsiCodePageForLocale(locale_name.empty() ? "C" : locale_name)),
      codeset_(LocaleCodeset(locale_name)) {}

std::string TextEncoding::AnsiConverterName() const {
  return "windows-" + std::to_string(code_page_);
}

std::string_view TextEncoding::AnsiPrefix(std::string_view ansi, std::size_t limit) const {
  return ansi.substr(0, AnsiPrefixLength(ansi, limit, code_page_));
}

// No "?" is asked for, since UTF-8 can hold whatever a code page decodes to.
std::string TextEncoding::AnsiToUtf8(std::string_view ansi) const {
  return FromUnicode("UTF-8", ToUnicode(AnsiConverterName(), ansi), false);
}

std::string TextEncoding::Utf8ToAnsi(std::string_view utf8) const {
  return FromUnicode(AnsiConverterName(), ToUnicode("UTF-8", utf8), true);
}

std::string TextEncoding::LocaleToAnsi(std::string_view locale_text) const {
  return FromUnicode(AnsiConverterName(), ToUnicode(codeset_, locale_text), true);
}

std::string NativePathToUtf8(std::string_view native_path) {
  // The size is passed along because a string_view need not end in a zero byte.
  const QByteArray bytes(native_path.data(), static_cast<qsizetype>(native_path.size()));
  return QFile::decodeName(bytes).toStdString();
}

}  // namespace quorvane::platform
