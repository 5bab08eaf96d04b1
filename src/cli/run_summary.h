#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace quorvane::cli {

// What a run did, for the lines that end it on standard error.
struct RunSummary {
  std::size_t converted = 0;
  std::size_t failed = 0;
  std::size_t skipped = 0;
  // The files of the folders walked that are not measurement records, as the error stream
  // shows their names, in the order met.
  std::vector<std::string> not_records;
};

// How many files a summary names of those that are not measurement records, unless all are
// asked for.
inline constexpr std::size_t kNotRecordsNamed = 3;

// "converted 12, failed 0, skipped 3" and, when a folder held files that are not measurement
// records, ". 2 files are not measurement records" with the first few of them (every one with
// `name_every_file`) on lines of their own below.
std::string SummaryText(const RunSummary& summary, bool name_every_file);

// The lines of a run stopped with `not_started` files left: how many, and how to go on, which
// --skip-existing makes a matter of running the same command again.
std::string InterruptedText(const std::string& program, std::size_t not_started,
                            bool skips_existing);

}  // namespace quorvane::cli
