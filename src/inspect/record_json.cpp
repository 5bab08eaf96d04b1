#include "inspect/record_json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <cmath>
#include <functional>
#include <optional>

#include "inspect/json_values.h"
#include "inspect/record_spectrum.h"
#include "platform/text_encoding.h"

namespace quorvane::inspect {
namespace {

using records::TConvertedRecord;
using records::TMeasurementRecord;

QString Utf8(const std::string& utf8) {
  return QString::fromStdString(utf8);
}

QString Ansi(const std::string& ansi, const platform::TextEncoding& encoding) {
  return Utf8(encoding.AnsiToUtf8(ansi));
}

// JSON has no NaN or infinities; Qt would write them as null too, but saying so here keeps
// the rule in one visible place.
QJsonValue Number(double value) {
  return std::isfinite(value) ? QJsonValue(value) : QJsonValue(QJsonValue::Null);
}

QJsonValue Integer(std::int64_t value) {
  return QJsonValue(static_cast<qint64>(value));
}

QJsonArray LinesJson(const SpectrumLines& points,
                     const std::function<std::string(std::size_t)>& line,
                     const platform::TextEncoding& encoding) {
  QJsonArray lines;
  for (std::size_t k = 1; k <= points.size(); ++k) {
    const std::optional<SpectrumPoint>& point = points[k - 1];
    lines.append(QJsonObject{
        {"text", Ansi(line(k), encoding)},
        {"position", point ? Number(point->position) : QJsonValue()},
        {"intensity", point ? Number(point->intensity) : QJsonValue()},
    });
  }
  return lines;
}

void AddMeasurementFields(QJsonObject& object, const TMeasurementRecord& record,
                          const SpectrumLines& lines, const platform::TextEncoding& encoding) {
  object["x1"] = Integer(record.X1());
  object["x2"] = Integer(record.X2());
  object["y1"] = Integer(record.Y1());
  object["y2"] = Integer(record.Y2());
  object["L1"] = Number(record.L1());
  object["L2"] = Number(record.L2());
  object["F1"] = Number(record.F1());
  object["F2"] = Number(record.F2());
  object["PictureSize"] = Integer(record.PictureSize());
  object["CommaList"] = Ansi(record.CommaList(), encoding);
  for (std::size_t n = 1; n <= TMeasurementRecord::Layout::kShortTextCount; ++n) {
    object["ShortText" + QString::number(n)] = Ansi(record.ShortText(n), encoding);
  }
  object["Mode"] = Integer(record.Mode());
  object["SubMode"] = Integer(record.SubMode());
  object["YesNoFlag"] = Integer(record.YesNoFlag());
  object["LineCount"] = Integer(record.LineCount());
  object["Lines"] = LinesJson(
      lines, [&record](std::size_t k) { return record.Line(k); }, encoding);
}

void AddConvertedFields(QJsonObject& object, const TConvertedRecord& record,
                        const SpectrumLines& unscaled_lines,
                        const platform::TextEncoding& encoding) {
  using Name = TConvertedRecord::Name;
  for (std::size_t copy = 1; copy <= 3; ++copy) {
    const QString number = QString::number(copy);
    object["SystemName" + number] = Ansi(record.StampedName(Name::kSystem, copy), encoding);
    object["ComputerName" + number] = Ansi(record.StampedName(Name::kComputer, copy), encoding);
    object["UserName" + number] = Ansi(record.StampedName(Name::kUser, copy), encoding);
  }
  object["LanguageId"] = Integer(record.LanguageId());
  object["language_id_hex"] = Utf8(LanguageIdHex(record.LanguageId()));
  for (std::size_t number = 1; number <= 3; ++number) {
    const double day = record.Date(number);
    const std::optional<std::string> iso = IsoDateOfDayNumber(day);
    object["Date" + QString::number(number)] = QJsonObject{
        {"day", Number(day)},
        {"iso", iso ? QJsonValue(Utf8(*iso)) : QJsonValue()},
    };
  }
  object["NormFactor"] = Number(record.NormFactor());
  object["UnscaledLines"] = LinesJson(
      unscaled_lines, [&record](std::size_t k) { return record.UnscaledLine(k); }, encoding);
}

std::string CompactLine(const QJsonObject& object) {
  return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

}  // namespace

std::string RecordFileJson(const std::string& file, const RecordFile& record,
                           const platform::TextEncoding& encoding) {
  const RecordSpectrum spectrum = SpectrumOf(record);
  QJsonObject object;
  object["file"] = Utf8(platform::NativePathToUtf8(file));
  const bool converted = record.kind == RecordKind::kConverted;
  object["kind"] = converted ? "converted" : "measurement";
  AddMeasurementFields(object, *record.measurement, spectrum.lines, encoding);
  if (converted) {
    AddConvertedFields(object, *record.converted, spectrum.unscaled_lines, encoding);
  }
  object["error"] = QJsonValue();
  return CompactLine(object);
}

std::string ErrorJson(const std::string& file, const std::string& message) {
  return CompactLine(QJsonObject{
      {"file", Utf8(platform::NativePathToUtf8(file))},
      {"kind", QJsonValue()},
      {"error", Utf8(message)},
  });
}

}  // namespace quorvane::inspect
