#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "conversion/conversion_context.h"
#include "conversion/process_spectrum_file.h"
#include "support/record_builder.h"
#include "support/temp_drive.h"
#include "support/test_context.h"

namespace quorvane::conversion {

// A fresh conversion state on a temporary drive C with ZOKA\TEMP, and ways to load a record
// as the loading stage leaves it and to look at the scratch files.
class NormalisationTest : public ::testing::Test {
 protected:
  ConversionState& State() { return context_.State(); }
  void ResetState() { context_.Reset(); }
  void NormaliseSpectrum() { conversion::NormaliseSpectrum(context_); }

  // What the loading stage leaves: the record and its F2 as the working F2.
  void Load(const testing::MeasurementRecordBuilder& builder, double f2) {
    State().SourceRecord = *builder.Build();
    State().SourceRecordUnread = false;
    State().Parameters.F2 = f2;
  }
  void Load(std::initializer_list<std::string_view> lines, double f2) {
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

  std::vector<std::string> Lines(std::size_t count) {
    std::vector<std::string> lines;
    for (std::size_t k = 1; k <= count; ++k) lines.push_back(State().SourceRecord.Line(k));
    return lines;
  }

  testing::TempDrive drive_;
  ConversionContext context_ = testing::TestContext(drive_.Root());
};

}  // namespace quorvane::conversion
