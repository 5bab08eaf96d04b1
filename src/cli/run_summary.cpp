/*
 * Builds the closing lines of a run as strings and writes nothing itself. Both texts take their
 * numbers through the same small helpers, and each ends with a newline, so it can be written as it
 * stands.
 */
#include "cli/run_summary.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace quorvane::cli {
namespace {

std::string CountText(std::size_t count) {
  // The largest 64-bit count has 20 digits, so 24 characters always suffice and the conversion's
  // error code needs no check.
  std::array<char, 24> digits{};
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), count).ptr;
  return {digits.data(), end};
}

std::string Files(std::size_t count) {
  return CountText(count) + (count == 1 ? " file" : " files");
}

}  // namespace

std::string SummaryText(const RunSummary& summary, bool name_every_file) {
  std::string text = "converted " + CountText(summary.converted) + ", failed " +
                     CountText(summary.failed) + ", skipped " + CountText(summary.skipped);
  const std::size_t count = summary.not_records.size();
  if (count == 0) return text + '\n';
  text += ". " + Files(count) +
          (count == 1 ? " is not a measurement record\n" : " are not measurement records\n");
  // Five names without name_every_file give three named and "and 2 more"; with three or fewer,
  // named equals count and that line is left out.
  const std::size_t named = name_every_file ? count : std::min(count, kNotRecordsNamed);
  for (std::size_t i = 0; i < named; ++i) text += "  " + summary.not_records[i] + '\n';
  if (named < count) {
    text += "  and " + CountText(count - named) + " more (--verbose names them all)\n";
  }
  return text;
}

std::string InterruptedText(const std::string& program, std::size_t not_started,
                            bool skips_existing) {
  std::string text = program + ": interrupted; " + Files(not_started) + " not converted\n";
  // With no file left there is nothing to go on with, so the advice is dropped.
  if (not_started == 0) return text;
  return text + program +
         (skips_existing
              ? ": to go on, run the same command again; --skip-existing leaves out the files "
                "converted already\n"
              : ": to go on, run the command again with --skip-existing, which leaves out the "
                "files converted already\n");
}

}  // namespace quorvane::cli
