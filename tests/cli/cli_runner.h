#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "support/record_builder.h"

namespace quorvane::cli {

struct RunResult {
  int status = -1;
  std::vector<std::string> lines;  // standard output, line by line
};

// Runs the real program with its standard error discarded or kept in `error_file`.
inline RunResult RunProgram(const std::string& arguments, const std::string& environment = "") {
  const std::string command = environment + " " + QUORVANE_CONVERT_PROGRAM + " " + arguments;
  RunResult result;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return result;
  std::string current;
  std::array<char, 4096> buffer{};
  while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) {
    for (std::size_t i = 0; i < n; ++i) {
      if (buffer[i] == '\n') {
        result.lines.push_back(current);
        current.clear();
      } else {
        current += buffer[i];
      }
    }
  }
  const int status = ::pclose(pipe);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

inline std::string Quoted(const std::string& path) {
  return "'" + path + "'";
}

inline testing::MeasurementRecordBuilder GoodRecord() {
  testing::MeasurementRecordBuilder builder;
  builder.Lines({"100 2", "200 8", "300 4"})
      .F2(1)
      .Mode(2, 3)
      .YesNoFlag(1)
      .Picture(testing::SmallBitmap());
  return builder;
}

}  // namespace quorvane::cli
