#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "conversion/process_spectrum_file.h"
#include "conversion/stamp_names.h"
#include "platform/locale/local_date.h"
#include "platform/locale/text_encoding.h"

namespace quorvane::conversion {
namespace {

using Name = records::TConvertedRecord::Name;

// Stores the name in all three copies; each copy keeps at most 30 bytes, cut so that no
// two-byte character loses its second byte.
void StampName(records::TConvertedRecord& record, Name name, const std::string& value,
               const platform::TextEncoding& encoding) {
  constexpr std::size_t kNameCapacity = 30;
  const std::string_view stored = encoding.AnsiPrefix(value, kNameCapacity);
  for (std::size_t copy = 1; copy <= 3; ++copy) record.SetStampedName(name, copy, stored);
}

}  // namespace

void StampConvertedRecord(ConversionContext& context, ResultView& view) {
  ConversionState& state = context.State();
  records::TConvertedRecord& converted = state.ConvertedRecord;
  const auto carried = state.SourceRecord.Bytes();
  std::memcpy(converted.MeasurementBytes().data(), carried.data(), carried.size());
  const StampNames& names = context.Names();
  const platform::TextEncoding& encoding = context.Encoding();
  StampName(converted, Name::kUser, names.user, encoding);
  StampName(converted, Name::kComputer, names.computer, encoding);
  converted.SetLanguageId(context.LanguageId());
  StampName(converted, Name::kSystem, names.system, encoding);
  // Read once, so that a conversion running across midnight stamps one day everywhere.
  const double today = context.Today();
  for (std::size_t date = 1; date <= 3; ++date) converted.SetDate(date, today);
  if (view.ShowsTexts()) {
    view.SetText("Label2",
                 "Today is  " + platform::ShortDateText(today, context.Settings().locale.time));
  }
}

}  // namespace quorvane::conversion
