#pragma once

#include <cstddef>
#include <string_view>

namespace quorvane::text {

// The Windows ANSI code page that 8-bit texts of the records and the environment use for a
// locale: 1253 for Greek, 1251 for Cyrillic, 1250 for Central European languages, ..., and
// 1252 for Western languages and by default. A "@latin" modifier selects the Latin script
// where a language has two ("sr_RS@latin").
int AnsiCodePageForLocale(std::string_view locale_name);

// The length of the longest start of `ansi` of at most `limit` bytes that does not split a
// two-byte character of the code page (932, 936, 949, 950).
std::size_t AnsiPrefixLength(std::string_view ansi, std::size_t limit, int code_page);

}  // namespace quorvane::text
