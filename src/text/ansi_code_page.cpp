#include "text/ansi_code_page.h"

#include <array>

#include "text/code_page.h"

namespace quorvane::text {
namespace {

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
  return 1252;
}

std::size_t AnsiPrefixLength(std::string_view ansi, std::size_t limit, int code_page) {
  // A trail byte can take the value of a lead byte, so characters are counted from the start.
  std::size_t length = 0;
  while (length < ansi.size()) {
    const bool two_bytes =
        CodePage(code_page).IsLeadByte(static_cast<unsigned char>(ansi[length])) &&
        length + 1 < ansi.size();
    const std::size_t next = length + (two_bytes ? 2 : 1);
    if (next > limit) break;
    length = next;
  }
  return length;
}

}  // namespace quorvane::text
