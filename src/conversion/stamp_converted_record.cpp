#include <algorithm>
#include <string>

#include "conversion/conversion_state.h"
#include "conversion/process_spectrum_file.h"
#include "environment/environ.h"
#include "platform/local_date.h"
#include "platform/system_language.h"

namespace quorvane::conversion {
namespace {

using Name = records::TConvertedRecord::Name;

std::string LookUp(const char* variable) {
  constexpr std::size_t kLookupLimit = 255;
  std::string value =
      environment::Environment != nullptr ? environment::Environment->GetValue(variable) : "";
  value.resize(std::min(value.size(), kLookupLimit));
  return value;
}

// Stores the name in all three copies; each copy keeps at most 30 characters.
void StampName(records::TConvertedRecord& record, Name name, const std::string& value) {
  for (std::size_t copy = 1; copy <= 3; ++copy) record.SetStampedName(name, copy, value);
}

}  // namespace

void StampConvertedRecord(ResultView& view) {
  ConversionState& state = State();
  records::TConvertedRecord& converted = state.ConvertedRecord;
  std::ranges::copy(state.SourceRecord.Bytes(), converted.MeasurementBytes().begin());
  StampName(converted, Name::kUser, LookUp("USERNAME"));
  StampName(converted, Name::kComputer, LookUp("COMPUTERNAME"));
  converted.SetLanguageId(platform::SystemDefaultLanguageId());
  StampName(converted, Name::kSystem, LookUp("OS"));
  for (std::size_t date = 1; date <= 3; ++date) {
    converted.SetDate(date, platform::TodayAsDayNumber());
  }
  view.SetText("Label2", "Today is  " + platform::ShortDateText(converted.Date(1)));
}

}  // namespace quorvane::conversion
