#pragma once

#include <string>
#include <vector>

#include "support/program_runner.h"
#include "support/record_builder.h"

namespace quorvane::cli {

using RunResult = testing::ProgramRun;

inline RunResult RunProgram(const std::string& arguments, const std::string& environment = "") {
  return testing::RunCommandLine(environment + " " + QUORVANE_CONVERT_PROGRAM + " " + arguments);
}

inline std::string Quoted(const std::string& path) {
  return testing::ShellQuoted(path);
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
