#include "inspect/record_json.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "cli/json_text.h"
#include "inspect/json_values.h"
#include "inspect/spectrum_line.h"
#include "platform/text_encoding.h"

namespace quorvane::inspect {
namespace {

using records::TConvertedRecord;
using records::TMeasurementRecord;

// Builds one JSON object member by member, so the callers read as a list of fields.
class JsonObject {
 public:
  void Raw(std::string_view key, const std::string& json) {
    text_ += text_.size() > 1 ? "," : "";
    text_ += cli::JsonString(key) + ":" + json;
  }
  void Text(std::string_view key, const std::string& utf8) { Raw(key, cli::JsonString(utf8)); }
  void Ansi(std::string_view key, const std::string& ansi) {
    Text(key, platform::AnsiToUtf8(ansi));
  }
  void Number(std::string_view key, double value) { Raw(key, JsonNumber(value)); }
  void Integer(std::string_view key, std::int64_t value) { Raw(key, JsonInteger(value)); }
  std::string Close() { return text_ + "}"; }

 private:
  std::string text_ = "{";
};

// Only the significant entries are listed, and never more than the record holds, whatever
// the stored count says.
std::size_t ListedLineCount(std::int32_t line_count) {
  return static_cast<std::size_t>(
      std::clamp<std::int64_t>(line_count, 0, TMeasurementRecord::Layout::kLineCapacity));
}

std::string LinesJson(std::size_t count, const std::function<std::string(std::size_t)>& line) {
  std::string json = "[";
  for (std::size_t k = 1; k <= count; ++k) {
    const std::string ansi = line(k);
    const std::optional<SpectrumPoint> point = ParseSpectrumLine(ansi);
    JsonObject entry;
    entry.Ansi("text", ansi);
    entry.Raw("position", point ? JsonNumber(point->position) : "null");
    entry.Raw("intensity", point ? JsonNumber(point->intensity) : "null");
    json += (k > 1 ? "," : "") + entry.Close();
  }
  return json + "]";
}

void AddMeasurementFields(JsonObject& object, const TMeasurementRecord& record) {
  object.Integer("x1", record.X1());
  object.Integer("x2", record.X2());
  object.Integer("y1", record.Y1());
  object.Integer("y2", record.Y2());
  object.Number("L1", record.L1());
  object.Number("L2", record.L2());
  object.Number("F1", record.F1());
  object.Number("F2", record.F2());
  object.Integer("PictureSize", record.PictureSize());
  object.Ansi("CommaList", record.CommaList());
  for (std::size_t n = 1; n <= TMeasurementRecord::Layout::kShortTextCount; ++n) {
    object.Ansi("ShortText" + std::to_string(n), record.ShortText(n));
  }
  object.Integer("Mode", record.Mode());
  object.Integer("SubMode", record.SubMode());
  object.Integer("YesNoFlag", record.YesNoFlag());
  object.Integer("LineCount", record.LineCount());
  object.Raw("Lines", LinesJson(ListedLineCount(record.LineCount()),
                                [&record](std::size_t k) { return record.Line(k); }));
}

std::string NameCopiesJson(const TConvertedRecord& record, TConvertedRecord::Name name) {
  std::string json = "[";
  for (std::size_t copy = 1; copy <= 3; ++copy) {
    json += (copy > 1 ? "," : "") +
            cli::JsonString(platform::AnsiToUtf8(record.StampedName(name, copy)));
  }
  return json + "]";
}

void AddConvertedFields(JsonObject& object, const TConvertedRecord& record,
                        std::int32_t line_count) {
  object.Raw("SystemName", NameCopiesJson(record, TConvertedRecord::Name::kSystem));
  object.Raw("ComputerName", NameCopiesJson(record, TConvertedRecord::Name::kComputer));
  object.Raw("UserName", NameCopiesJson(record, TConvertedRecord::Name::kUser));
  object.Integer("LanguageId", record.LanguageId());
  object.Text("LanguageIdHex", LanguageIdHex(record.LanguageId()));
  for (std::size_t number = 1; number <= 3; ++number) {
    const double day = record.Date(number);
    const std::optional<std::string> iso = IsoDateOfDayNumber(day);
    JsonObject date;
    date.Number("day", day);
    date.Raw("iso", iso ? cli::JsonString(*iso) : "null");
    object.Raw("Date" + std::to_string(number), date.Close());
  }
  object.Number("NormFactor", record.NormFactor());
  object.Raw("UnscaledLines", LinesJson(ListedLineCount(line_count), [&record](std::size_t k) {
               return record.UnscaledLine(k);
             }));
}

}  // namespace

std::string RecordFileJson(const std::string& file, const RecordFile& record) {
  JsonObject object;
  object.Text("file", platform::NativePathToUtf8(file));
  const bool converted = record.kind == RecordKind::kConverted;
  object.Text("kind", converted ? "converted" : "measurement");
  AddMeasurementFields(object, *record.measurement);
  if (converted) AddConvertedFields(object, *record.converted, record.measurement->LineCount());
  object.Raw("error", "null");
  return object.Close();
}

std::string ErrorJson(const std::string& file, const std::string& message) {
  JsonObject object;
  object.Text("file", platform::NativePathToUtf8(file));
  object.Raw("kind", "null");
  object.Text("error", message);
  return object.Close();
}

}  // namespace quorvane::inspect
