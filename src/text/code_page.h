#pragma once

#include <string>
#include <string_view>

#include "text/code_page_tables.h"

namespace quorvane::text {

// One of Windows' ANSI code pages, read and written as Windows reads and writes it.
class CodePage {
 public:
  // The table of the code page; code page 1252 for one that has none.
  explicit CodePage(int code_page);

  int Number() const { return table_->code_page; }
  bool IsLeadByte(unsigned char byte) const;

  // 8-bit text as UTF-16. A lead byte takes the byte after it as its trail byte unless that
  // is a zero byte or there is none; a byte or pair the code page leaves undefined reads as
  // the table says (U+FFFD, "?" or U+30FB).
  std::u16string Read(std::string_view bytes) const;

  enum class Fit { kBestFit, kExact };
  // UTF-16 text in the code page, unit by unit: a character the code page lacks becomes its
  // best-fit look-alike or "?" (kBestFit), or "?" whenever the bytes would read back as
  // another character (kExact).
  std::string Write(std::u16string_view units, Fit fit) const;

 private:
  char16_t ReadCode(unsigned code) const;
  // For each character, the first code that reads as it, or 0xFFFF.
  const std::uint16_t* FirstCodes() const;
  unsigned WriteCode(const std::uint16_t* first_codes, char16_t character, Fit fit) const;

  const CodePageTable* table_;
};

}  // namespace quorvane::text
