#pragma once

#include <gtest/gtest.h>
#include <QJsonDocument>
#include <QJsonObject>

#include <filesystem>
#include <string>
#include <vector>

#include "support/good_record.h"
#include "support/program_runner.h"
#include "support/record_builder.h"
#include "support/temp_drive.h"

namespace quorvane::cli {

using RunResult = testing::ProgramRun;

inline RunResult RunProgram(const std::string& arguments, const std::string& environment = "") {
  return testing::RunCommandLine(environment + " " + QUORVANE_CONVERT_PROGRAM + " " + arguments);
}

inline std::string Quoted(const std::string& path) {
  return testing::ShellQuoted(path);
}

// A run with its standard output (line by line) and its standard error (as one text).
struct FullRun {
  int status = -1;
  std::vector<std::string> lines;
  std::string errors;
};

inline FullRun RunCapturingErrors(const testing::TempDrive& drive, const std::string& arguments,
                                  const std::string& environment = "") {
  const std::string errors_file = drive.File(".errors");
  const RunResult run = RunProgram(arguments + " 2>" + Quoted(errors_file), environment);
  const auto bytes = testing::ReadFileBytes(errors_file);
  return {run.status, run.lines, std::string(bytes.begin(), bytes.end())};
}

inline std::string TextOfFile(const std::string& path) {
  const auto bytes = testing::ReadFileBytes(path);
  return {bytes.begin(), bytes.end()};
}

// One line of --json output, parsed; a line that is not a JSON object fails the test.
inline QJsonObject JsonObjectOf(const std::string& line) {
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(line), &error);
  EXPECT_EQ(error.error, QJsonParseError::NoError) << line;
  EXPECT_TRUE(document.isObject()) << line;
  return document.object();
}

inline std::string Utf8(const QJsonValue& value) {
  return value.toString().toStdString();
}

// A file as long as a measurement record, so that a folder walk takes it; sparse, so that many
// cost no disk space. Its contents are not a valid record.
inline void WriteRecordSizedFile(const std::string& path) {
  testing::WriteFileBytes(path, {});
  std::filesystem::resize_file(path, 3'054'544);
}

using testing::GoodRecord;

}  // namespace quorvane::cli
