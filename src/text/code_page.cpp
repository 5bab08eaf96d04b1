/*
 * Converts between the 8-bit text of one Windows ANSI code page and UTF-16, driven by lookup
 * tables. Reading joins a lead byte and its trail byte into one code and looks it up in the sorted
 * runs. Writing uses an index made by running that same lookup over the runs, with the exact and
 * best-fit lists taking precedence over it. The index is shared by all objects with the same table
 * and built under a mutex at the first write of a text that is not empty.
 */
#include "text/code_page.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>

namespace quorvane::text {
namespace {

constexpr char16_t kReplacement = u'\uFFFD';
constexpr unsigned kQuestionMark = '?';
// No code reads as the character: codes are bytes or pairs of a lead byte below 0xFF.
constexpr std::uint16_t kNoCode = 0xFFFF;

const CodePageTable& TableOf(int code_page) {
  const std::span<const CodePageTable> tables = CodePageTables();
  const auto found = std::find_if(tables.begin(), tables.end(), [code_page](const auto& table) {
    return table.code_page == code_page;
  });
  if (found != tables.end()) return *found;
  // An unknown number ends up at 1252, so the tables must hold 1252 for this call to end.
  return TableOf(1252);
}

// The binary search needs the entries sorted by character; a character without an entry gives
// null.
const CodeOfCharacter* Find(std::span<const CodeOfCharacter> entries, char16_t character) {
  const auto found = std::lower_bound(
      entries.begin(), entries.end(), character,
      [](const CodeOfCharacter& entry, char16_t wanted) { return entry.character < wanted; });
  return found != entries.end() && found->character == character ? &*found : nullptr;
}

}  // namespace

CodePage::CodePage(int code_page) : table_(&TableOf(code_page)) {}

// Writing asks, for a character, which code reads as it: the reading tables turned round, once
// for each code page in the process's life, when it is first written.
const std::uint16_t* CodePage::FirstCodes() const {
  static std::mutex mutex;
  static std::map<int, std::unique_ptr<std::uint16_t[]>> built;
  const std::lock_guard lock(mutex);
  // The key is the table's own number, so unknown code pages share the array of 1252. A finished
  // array is neither erased nor changed, which lets callers read it after the lock is released.
  std::unique_ptr<std::uint16_t[]>& codes = built[table_->code_page];
  if (!codes) {
    codes = std::make_unique<std::uint16_t[]>(0x10000);
    std::fill_n(codes.get(), 0x10000, kNoCode);
    for (const CodeRun& run : table_->runs) {
      for (unsigned i = 0; i < run.count; ++i) {
        std::uint16_t& first = codes[ReadCode(run.code + i)];
        // Runs are sorted by code, so where several codes read as one character the lowest is
        // kept.
        if (first == kNoCode) first = static_cast<std::uint16_t>(run.code + i);
      }
    }
  }
  return codes.get();
}

bool CodePage::IsLeadByte(unsigned char byte) const {
  return std::any_of(table_->leads.begin(), table_->leads.end(),
                     [byte](const LeadByteRange& r) { return byte >= r.low && byte <= r.high; });
}

char16_t CodePage::ReadCode(unsigned code) const {
  const std::span<const CodeRun> runs = table_->runs;
  auto after =
      std::upper_bound(runs.begin(), runs.end(), code,
                       [](unsigned wanted, const CodeRun& run) { return wanted < run.code; });
  // Only the last run starting at or before the code can hold it. In a run of 4 codes from 0x80,
  // 0x82 has offset 2, while 0x84 falls outside.
  if (after != runs.begin()) {
    const CodeRun& run = *std::prev(after);
    if (code < run.code + run.count) {
      const unsigned offset = code - run.code;
      // In a listed run `character` is an index into the list; otherwise it is the first of
      // consecutive characters.
      return run.listed ? table_->listed[run.character + offset]
                        : static_cast<char16_t>(run.character + offset);
    }
  }
  if (code < 0x100)
    return IsLeadByte(static_cast<unsigned char>(code)) ? table_->lone_lead : kReplacement;
  return table_->lone_lead;
}

std::u16string CodePage::Read(std::string_view bytes) const {
  std::u16string units;
  units.reserve(bytes.size());
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    const auto byte = static_cast<unsigned char>(bytes[at]);
    // A zero byte is not taken as a trail byte, so it is read by itself in the next round.
    if (IsLeadByte(byte) && at + 1 < bytes.size() && bytes[at + 1] != '\0') {
      units += ReadCode(byte * 0x100u + static_cast<unsigned char>(bytes[++at]));
    } else {
      units += ReadCode(byte);
    }
  }
  return units;
}

unsigned CodePage::WriteCode(const std::uint16_t* first_codes, char16_t character, Fit fit) const {
  if (fit == Fit::kExact) {
    if (const CodeOfCharacter* entry = Find(table_->exact, character)) return entry->code;
  }
  unsigned code = first_codes[character];
  // Best fit replaces the first code under kExact too; the read-back below then turns a look-alike
  // into "?".
  if (const CodeOfCharacter* entry = Find(table_->best_fit, character)) code = entry->code;
  if (code == kNoCode) return kQuestionMark;
  if (fit == Fit::kExact && ReadCode(code) != character) return kQuestionMark;
  return code;
}

std::string CodePage::Write(std::u16string_view units, Fit fit) const {
  std::string bytes;
  bytes.reserve(units.size());
  // An empty text builds no index, and the loop then never touches the null pointer.
  const std::uint16_t* first_codes = units.empty() ? nullptr : FirstCodes();
  for (const char16_t unit : units) {
    const unsigned code = WriteCode(first_codes, unit, fit);
    if (code > 0xFF) bytes += static_cast<char>(code >> 8);
    bytes += static_cast<char>(code & 0xFF);
  }
  return bytes;
}

}  // namespace quorvane::text
