#include "platform/locale/text_encoding.h"

#include "text/ansi_code_page.h"

namespace quorvane::platform {
namespace {

// The codeset part of a locale name ("el_GR.ISO-8859-7@euro" gives "ISO-8859-7"); modern
// systems without one speak UTF-8.
std::string LocaleCodeset(std::string_view name) {
  const auto dot = name.find('.');
  if (dot == std::string_view::npos) return "UTF-8";
  std::string_view codeset = name.substr(dot + 1);
  codeset = codeset.substr(0, codeset.find('@'));
  return codeset.empty() ? "UTF-8" : std::string(codeset);
}

}  // namespace

TextEncoding::TextEncoding(std::string_view locale_name)
    : code_page_(locale_name.empty() ? DefaultAnsiCodePage()
                                     : text::AnsiCodePageForLocale(locale_name)),
      codeset_(LocaleCodeset(locale_name)) {}

std::string_view TextEncoding::AnsiPrefix(std::string_view ansi, std::size_t limit) const {
  return ansi.substr(0, text::AnsiPrefixLength(ansi, limit, code_page_));
}

}  // namespace quorvane::platform
