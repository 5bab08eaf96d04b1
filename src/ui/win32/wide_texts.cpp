#include "ui/win32/wide_texts.h"

#include "platform/win32/wide_text.h"

namespace quorvane::ui::win32 {

std::wstring Wide(std::string_view utf8_text) {
  return platform::WideFromBytes(65001, utf8_text);  // CP_UTF8
}

std::string Utf8(std::wstring_view wide_text) {
  return platform::Utf8FromWide(wide_text);
}

}  // namespace quorvane::ui::win32
