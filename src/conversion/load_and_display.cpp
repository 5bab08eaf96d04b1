#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "conversion/conversion_context.h"
#include "conversion/fixed_folders.h"
#include "conversion/process_spectrum_file.h"
#include "conversion/resave_picture.h"
#include "conversion/text_helpers.h"
#include "conversion/untyped_file.h"
#include "platform/io_result.h"
#include "platform/locale/text_encoding.h"
#include "text/float_text.h"

namespace quorvane::conversion {
namespace {

using records::TMeasurementRecord;

// A reporting step: a pending failure is shown, and the conversion goes on.
void ReportPendingIoResult(platform::IoResult& io, ResultView& view, std::string_view prefix = {}) {
  if (const std::int32_t code = io.Fetch(); code != 0) {
    view.ShowMessage(std::string(prefix) + IOErrorText(code));
  }
}

// Reads the first record of the source file into SourceRecord. Returns false when the file
// yielded no record: it could not be opened or read, or it is shorter than one record.
bool ReadSourceRecord(ConversionContext& context, ResultView& view, const std::string& path) {
  platform::IoResult& io = context.Io();
  UntypedFile file(io);
  file.OpenForReading(path);
  const std::int64_t records = file.SizeInRecords(TMeasurementRecord::kSize);
  ReportPendingIoResult(io, view);
  if (records == 0) {
    file.Close();
    io.Fetch();
    view.ShowMessage("Too old file");
    return false;
  }
  ReportPendingIoResult(io, view);
  // The record is read aside first, so that a failed read leaves SourceRecord as it was.
  // While SourceRecord holds only the zeros it was made with, as before the first record of a
  // run, it is read in place and zero-filled again if the read fails: a run of one file then
  // never touches the second 3 MB.
  ConversionState& state = context.State();
  TMeasurementRecord& source = state.SourceRecord;
  const bool in_place = state.SourceRecordUnread;
  TMeasurementRecord& buffer = in_place ? source : *context.Buffers().record;
  state.SourceRecordUnread = false;
  const bool read = file.Read(buffer.Bytes());
  if (!read && in_place) {
    std::ranges::fill(source.Bytes(), std::uint8_t{0});
    state.SourceRecordUnread = true;
  }
  ReportPendingIoResult(io, view);
  file.Close();
  ReportPendingIoResult(io, view);
  if (!read) return false;
  if (!in_place) source = buffer;
  return true;
}

void ExportPicture(ConversionContext& context, ResultView& view, const TMeasurementRecord& record) {
  const std::string prefix = kExportedPictureDisplayName;
  platform::IoResult& io = context.Io();
  UntypedFile file(io);
  file.Create(context.Folders().ExportedPicture());
  ReportPendingIoResult(io, view, "On opening " + prefix + " ");
  // A size outside the picture field is cut to it: nothing outside the field is written.
  const auto data = record.PictureData();
  const auto count = static_cast<std::size_t>(
      std::clamp<std::int64_t>(record.PictureSize(), 0, static_cast<std::int64_t>(data.size())));
  file.Write(PictureToExport(context, data.first(count)));
  // "On reading" for a write: the message as the lab's users and their notes know it.
  ReportPendingIoResult(io, view, "On reading " + prefix + " ");
  file.Close();
  ReportPendingIoResult(io, view, "On closing " + prefix + " ");
}

std::string Decimal(std::int64_t value) {
  return std::to_string(value);
}

void ShowParameters(ResultView& view, const WorkingParameters& p, std::string_view separator) {
  const auto text = [separator](double value) {
    return text::FloatToTextWithSeparator(value, separator);
  };
  view.SetText("StaticText4", "x1=" + Decimal(p.x1) + "  y1=" + Decimal(p.y1));
  view.SetText("StaticText5", "x2=" + Decimal(p.x2) + "  y2=" + Decimal(p.y2));
  view.SetText("StaticText6", "F1=" + text(p.F1) + "  F2=" + text(p.F2));
  view.SetText("StaticText7", "L1=" + text(p.L1) + "  L2=" + text(p.L2));
}

void ShowCommaList(ResultView& view, const std::string& comma_list,
                   const platform::TextEncoding& encoding) {
  static constexpr std::pair<const char*, std::int32_t> kFields[] = {
      {"Edit1", 1}, {"Edit5", 2}, {"Edit6", 3}, {"Edit7", 4}};
  for (const auto& [field, n] : kFields) {
    view.SetText(field, encoding.AnsiToUtf8(ListField(comma_list, n)));
  }
}

void ShowModeFields(ResultView& view, const TMeasurementRecord& record, double f2,
                    const ConversionContext& context) {
  const platform::TextEncoding& encoding = context.Encoding();
  const std::uint8_t mode = record.Mode();
  const std::uint8_t sub_mode = record.SubMode();
  if (mode == 0 || mode == 2) {
    view.SetText("Label1", Decimal(mode) + "/" + Decimal(sub_mode));
    if (sub_mode == 2 || sub_mode == 3) {
      view.SetText("Edit12",
                   CommaToPoint(text::FloatToTextWithSeparator(f2, context.DecimalSeparator())));
    } else if (sub_mode == 4) {
      view.SetText("Edit12", "1");
    }
    view.SetText("Edit13", "0");
  } else if (mode == 1) {
    view.SetText("Edit12", encoding.AnsiToUtf8(record.ShortText(1)));
    view.SetText("Edit13", encoding.AnsiToUtf8(record.ShortText(2)));
  }
}

}  // namespace

bool LoadSourceRecord(ConversionContext& context, ResultView& view) {
  ConversionState& state = context.State();
  const std::string path = state.SourcePath.Str();
  if (!ReadSourceRecord(context, view, path)) return false;
  if (view.ShowsTexts()) view.SetText("StaticText1", platform::NativePathToUtf8(path));
  return true;
}

void ShowLoadedRecord(ConversionContext& context, ResultView& view) {
  ConversionState& state = context.State();
  const TMeasurementRecord& record = state.SourceRecord;
  ExportPicture(context, view, record);
  ShowExportedPicture(context, view);

  WorkingParameters& p = state.Parameters;
  p = {record.X1(), record.X2(), record.Y1(), record.Y2(),
       record.L1(), record.L2(), record.F1(), record.F2()};
  if (!view.ShowsTexts()) return;
  ShowParameters(view, p, context.DecimalSeparator());
  for (const char* field : {"Edit2", "Edit3", "Edit4"}) view.SetText(field, "0.0");
  ShowCommaList(view, record.CommaList(), context.Encoding());
  ShowModeFields(view, record, p.F2, context);
  for (std::size_t i = 3; i <= 6; ++i) {
    view.SetText("Edit1" + Decimal(static_cast<std::int64_t>(i) + 1),
                 context.Encoding().AnsiToUtf8(record.ShortText(i)));
  }
  view.SetText("StaticText8", record.YesNoFlag() != 0 ? " NAI" : "  OXI");
  view.SetText("StaticText9", "  " + Decimal(record.LineCount()));
}

bool LoadAndDisplay(ConversionContext& context, ResultView& view) {
  if (!LoadSourceRecord(context, view)) return false;
  const ZokaFolderHold zoka = HoldZokaFolder(context, view);
  ShowLoadedRecord(context, view);
  return true;
}

}  // namespace quorvane::conversion
