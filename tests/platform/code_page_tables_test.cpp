// The program's tables of Windows' ANSI code pages (src/text) against the program's own
// conversions: on Windows these are the system's, so the tables are held to what Windows
// answers for every byte, every lead and trail byte and every character of the Basic
// Multilingual Plane; on Linux the conversions are the tables, read as whole texts.
#include <gtest/gtest.h>

#include <string>

#include "platform/locale/text_encoding.h"
#include "text/code_page.h"
#include "text/utf8.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace quorvane::platform {
namespace {

struct CodePageLocale {
  int code_page;
  const char* locale;
};
constexpr CodePageLocale kCodePages[] = {
    {874, "th_TH.UTF-8"},  {932, "ja_JP.UTF-8"},  {936, "zh_CN.UTF-8"},  {949, "ko_KR.UTF-8"},
    {950, "zh_TW.UTF-8"},  {1250, "cs_CZ.UTF-8"}, {1251, "ru_RU.UTF-8"}, {1252, "en_US.UTF-8"},
    {1253, "el_GR.UTF-8"}, {1254, "tr_TR.UTF-8"}, {1255, "he_IL.UTF-8"}, {1256, "ar_SA.UTF-8"},
    {1257, "lt_LT.UTF-8"}, {1258, "vi_VN.UTF-8"},
};

std::string Hex(std::string_view bytes) {
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  std::string hex;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    hex += {kDigits[byte >> 4], kDigits[byte & 0x0F], ' '};
  }
  return hex;
}

std::string TableReading(const text::CodePage& page, std::string_view bytes) {
  return text::Utf8FromUtf16(page.Read(bytes));
}

// Mismatches counted rather than each asserted: a code page has up to 32,000 pairs.
struct Mismatches {
  std::size_t count = 0;
  std::string first;
  void Add(const std::string& what) {
    if (count++ == 0) first = what;
  }
};

// Every byte alone and every lead byte with every trail byte (0 among them), each read alone
// and all in one text, which must give the same characters.
TEST(CodePageTables, EveryByteAndEveryPairReadsAsWindowsReadsIt) {
  std::size_t compared = 0;
  for (const CodePageLocale& entry : kCodePages) {
    SCOPED_TRACE(::testing::Message() << "code page " << entry.code_page);
    const TextEncoding encoding(entry.locale);
    ASSERT_EQ(encoding.AnsiCodePage(), entry.code_page);
    const text::CodePage page(entry.code_page);
    Mismatches mismatches;
    std::string all_bytes;
    std::string all_read;
    const auto check = [&](const std::string& bytes, bool in_one_text) {
      const std::string read = encoding.AnsiToUtf8(bytes);
      if (read != TableReading(page, bytes)) {
        mismatches.Add(Hex(bytes) + "reads as " + Hex(read) + "by the program, " +
                       Hex(TableReading(page, bytes)) + "by the table");
      }
      if (in_one_text) {
        all_bytes += bytes;
        all_read += read;
      }
      ++compared;
    };
    for (int byte = 0; byte < 256; ++byte) {
      // A lead byte alone only at the end of a text, where nothing can be its trail byte.
      if (!page.IsLeadByte(static_cast<unsigned char>(byte)))
        check(std::string(1, static_cast<char>(byte)), true);
    }
    for (int lead = 0; lead < 256; ++lead) {
      if (!page.IsLeadByte(static_cast<unsigned char>(lead))) continue;
      for (int trail = 0; trail < 256; ++trail)
        check({static_cast<char>(lead), static_cast<char>(trail)}, true);
      // Followed by anything, it would take that as its trail byte.
      check(std::string(1, static_cast<char>(lead)), false);
    }
    EXPECT_EQ(mismatches.count, 0u) << "first: " << mismatches.first;
    EXPECT_TRUE(encoding.AnsiToUtf8(all_bytes) == all_read) << "read in one text otherwise";
  }
  // 14 code pages of 256 bytes, 60 lead bytes of 932 and 126 of 936, 949 and 950.
  EXPECT_EQ(compared, 14u * 256 + (60u + 3 * 126) * 256);
}

#ifdef _WIN32
// What the ANSI environment block holds for a character: Windows' best fit.
std::string SystemBestFit(int code_page, char16_t character) {
  const auto unit = static_cast<wchar_t>(character);
  char bytes[8] = {};
  const int length = WideCharToMultiByte(static_cast<UINT>(code_page), 0, &unit, 1, bytes,
                                         sizeof bytes, nullptr, nullptr);
  return std::string(bytes, length > 0 ? static_cast<std::size_t>(length) : 0);
}
#endif

// Every character of the Basic Multilingual Plane but the surrogates, which UTF-8 cannot
// carry: written without best fit as the program writes texts it converts itself, and with
// best fit as the ANSI environment block has the names that are stamped.
TEST(CodePageTables, EveryCharacterIsWrittenAsWindowsWritesIt) {
  std::size_t compared = 0;
  for (const CodePageLocale& entry : kCodePages) {
    SCOPED_TRACE(::testing::Message() << "code page " << entry.code_page);
    const TextEncoding encoding(entry.locale);
    const text::CodePage page(entry.code_page);
    Mismatches exact;
    Mismatches best_fit;
    Mismatches round_trip;
    for (char32_t character = 1; character < 0x10000; ++character) {
      if (character >= 0xD800 && character <= 0xDFFF) continue;
      const std::u16string unit(1, static_cast<char16_t>(character));
      std::string utf8;
      text::AppendUtf8(utf8, character);
      const std::string written = encoding.Utf8ToAnsi(utf8);
      const std::string table = page.Write(unit, text::CodePage::Fit::kExact);
      if (written != table) {
        exact.Add(utf8 + " written as " + Hex(written) + "by the program, " + Hex(table) +
                  "by the table");
      }
      // Without best fit a character is written as bytes that read back as it, or as "?";
      // a few bytes (0xAA of code page 1253) the system writes but reads as undefined.
      const std::string read_back = encoding.AnsiToUtf8(written);
      if (written != "?" && read_back != utf8 && read_back != "\xEF\xBF\xBD") {
        round_trip.Add(utf8);
      }
      const std::string fit = page.Write(unit, text::CodePage::Fit::kBestFit);
#ifdef _WIN32
      const std::string program_fit = SystemBestFit(entry.code_page, unit[0]);
#else
      const std::string program_fit = encoding.LocaleToAnsi(utf8);
#endif
      if (program_fit != fit) best_fit.Add(utf8 + " " + Hex(program_fit) + "/ " + Hex(fit));
      ++compared;
    }
    EXPECT_EQ(exact.count, 0u) << "first: " << exact.first;
    EXPECT_EQ(best_fit.count, 0u) << "first: " << best_fit.first;
    EXPECT_EQ(round_trip.count, 0u) << "first: " << round_trip.first;
  }
  EXPECT_EQ(compared, 14u * (0xFFFF - 0x800));
}

// What the readers met: how code page 932 differs from IBM-943, and what undefined
// bytes and pairs read as.
TEST(CodePageTables, UndefinedBytesAndPairsReadAsWindowsReadsThem) {
  const struct {
    const char* locale;
    std::string bytes;
    std::u16string read;
  } rows[] = {
      {"ja_JP.UTF-8", "\x1A\x1C\x7F", u"\u001A\u001C\u007F"},
      {"ja_JP.UTF-8", "\x80\xA0\xFD\xFE\xFF", u"\u0080\uF8F0\uF8F1\uF8F2\uF8F3"},
      {"ja_JP.UTF-8", "\x82\xA0\x5C\x7E", u"\u3042\\~"},
      // A lead byte at the end, before a zero byte and before a byte no pair takes.
      {"ja_JP.UTF-8", "a\x81", u"a\u30FB"},
      {"ja_JP.UTF-8", std::string("\x81\0b", 3), std::u16string(u"\u30FB\0b", 3)},
      {"ja_JP.UTF-8", "\x81\x20z", u"\u30FBz"},
      {"zh_CN.UTF-8", "\x80\xB0\xA1\x81", u"\u20AC\u554A?"},
      {"zh_CN.UTF-8", "\x81\x20", u"?"},
      {"ko_KR.UTF-8", "\xB0\xA1\xFE", u"\uAC00?"},
      {"zh_TW.UTF-8", "\xA4\x40\x81\x7F", u"\u4E00?"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(::testing::Message() << row.locale << " " << Hex(row.bytes));
    EXPECT_EQ(TextEncoding(row.locale).AnsiToUtf8(row.bytes), text::Utf8FromUtf16(row.read));
  }
}

}  // namespace
}  // namespace quorvane::platform
