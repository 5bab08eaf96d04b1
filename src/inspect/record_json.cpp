#include "inspect/record_json.h"

#include <functional>
#include <optional>

#include "inspect/json_values.h"
#include "inspect/record_spectrum.h"
#include "platform/locale/text_encoding.h"
#include "text/json_number.h"
#include "text/json_text.h"

namespace quorvane::inspect {
namespace {

using records::TConvertedRecord;
using records::TMeasurementRecord;
using text::JsonMembers;
using text::JsonNumber;

std::string Utf8(const std::string& utf8) {
  return text::JsonString(utf8);
}

std::string Ansi(const std::string& ansi, const platform::TextEncoding& encoding) {
  return Utf8(encoding.AnsiToUtf8(ansi));
}

std::string Integer(std::int64_t value) {
  return text::JsonInteger(value);
}

const std::string kNull(text::kJsonNull);

std::string LinesJson(const SpectrumLines& points,
                      const std::function<std::string(std::size_t)>& line,
                      const platform::TextEncoding& encoding) {
  std::vector<std::string> lines;
  for (std::size_t k = 1; k <= points.size(); ++k) {
    const std::optional<SpectrumPoint>& point = points[k - 1];
    lines.push_back(text::JsonObject({
        {"text", Ansi(line(k), encoding)},
        {"position", point ? JsonNumber(point->position) : kNull},
        {"intensity", point ? JsonNumber(point->intensity) : kNull},
    }));
  }
  return text::JsonArray(lines);
}

std::string Numbered(const char* name, std::size_t number) {
  return name + std::to_string(number);
}

void AddMeasurementFields(JsonMembers& object, const TMeasurementRecord& record,
                          const SpectrumLines& lines, const platform::TextEncoding& encoding) {
  object["x1"] = Integer(record.X1());
  object["x2"] = Integer(record.X2());
  object["y1"] = Integer(record.Y1());
  object["y2"] = Integer(record.Y2());
  object["L1"] = JsonNumber(record.L1());
  object["L2"] = JsonNumber(record.L2());
  object["F1"] = JsonNumber(record.F1());
  object["F2"] = JsonNumber(record.F2());
  object["PictureSize"] = Integer(record.PictureSize());
  object["CommaList"] = Ansi(record.CommaList(), encoding);
  for (std::size_t n = 1; n <= TMeasurementRecord::Layout::kShortTextCount; ++n) {
    object[Numbered("ShortText", n)] = Ansi(record.ShortText(n), encoding);
  }
  object["Mode"] = Integer(record.Mode());
  object["SubMode"] = Integer(record.SubMode());
  object["YesNoFlag"] = Integer(record.YesNoFlag());
  // The count is written as stored, while the spectrum has it clamped: a LineCount of -3 appears
  // as -3 beside an empty Lines array.
  object["LineCount"] = Integer(record.LineCount());
  object["Lines"] = LinesJson(
      lines, [&record](std::size_t k) { return record.Line(k); }, encoding);
}

void AddConvertedFields(JsonMembers& object, const TConvertedRecord& record,
                        const SpectrumLines& unscaled_lines,
                        const platform::TextEncoding& encoding) {
  using Name = TConvertedRecord::Name;
  for (std::size_t copy = 1; copy <= 3; ++copy) {
    object[Numbered("SystemName", copy)] = Ansi(record.StampedName(Name::kSystem, copy), encoding);
    object[Numbered("ComputerName", copy)] =
        Ansi(record.StampedName(Name::kComputer, copy), encoding);
    object[Numbered("UserName", copy)] = Ansi(record.StampedName(Name::kUser, copy), encoding);
  }
  object["LanguageId"] = Integer(record.LanguageId());
  object["language_id_hex"] = Utf8(LanguageIdHex(record.LanguageId()));
  for (std::size_t number = 1; number <= 3; ++number) {
    const double day = record.Date(number);
    const std::optional<std::string> iso = IsoDateOfDayNumber(day);
    object[Numbered("Date", number)] = text::JsonObject({
        {"day", JsonNumber(day)},
        {"iso", iso ? Utf8(*iso) : kNull},
    });
  }
  object["NormFactor"] = JsonNumber(record.NormFactor());
  object["UnscaledLines"] = LinesJson(
      unscaled_lines, [&record](std::size_t k) { return record.UnscaledLine(k); }, encoding);
}

}  // namespace

std::string RecordFileJson(const std::string& file, const RecordFile& record,
                           const platform::TextEncoding& encoding) {
  const RecordSpectrum spectrum = SpectrumOf(record);
  JsonMembers object;
  object["file"] = Utf8(platform::NativePathToUtf8(file));
  const bool converted = record.kind == RecordKind::kConverted;
  object["kind"] = Utf8(converted ? "converted" : "measurement");
  AddMeasurementFields(object, *record.measurement, spectrum.lines, encoding);
  if (converted) {
    AddConvertedFields(object, *record.converted, spectrum.unscaled_lines, encoding);
  }
  object["error"] = kNull;
  return text::JsonObject(object);
}

std::string ErrorJson(const std::string& file, const std::string& message) {
  return text::JsonObject({
      {"file", Utf8(platform::NativePathToUtf8(file))},
      {"kind", kNull},
      {"error", Utf8(message)},
  });
}

}  // namespace quorvane::inspect
