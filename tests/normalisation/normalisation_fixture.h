#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "conversion/conversion_state.h"
#include "conversion/process_spectrum_file.h"
#include "platform/io_result.h"
#include "support/record_builder.h"
#include "support/temp_drive.h"

namespace quorvane::conversion {

// A fresh conversion state on a temporary drive C with ZOKA\TEMP, and ways to load a record
// as the loading stage leaves it and to look at the scratch files.
class NormalisationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetState();
    platform::FetchIoResult();
  }
  void TearDown() override { platform::FetchIoResult(); }

  // What the loading stage leaves: the record and its F2 as the working F2.
  static void Load(const testing::MeasurementRecordBuilder& builder, double f2) {
    State().SourceRecord = *builder.Build();
    State().Parameters.F2 = f2;
  }
  static void Load(std::initializer_list<std::string_view> lines, double f2) {
    Load(testing::MeasurementRecordBuilder().Lines(lines).F2(f2), f2);
  }

  std::string ScratchPath(const std::string& name) const { return drive_.Temp() + "/" + name; }
  bool ScratchExists(const std::string& name) const {
    return std::filesystem::exists(ScratchPath(name));
  }
  std::string Scratch(const std::string& name) const {
    const std::vector<std::uint8_t> bytes = testing::ReadFileBytes(ScratchPath(name));
    return std::string(bytes.begin(), bytes.end());
  }

  static std::vector<std::string> Lines(std::size_t count) {
    std::vector<std::string> lines;
    for (std::size_t k = 1; k <= count; ++k) lines.push_back(State().SourceRecord.Line(k));
    return lines;
  }

  testing::TempDrive drive_;
};

}  // namespace quorvane::conversion
