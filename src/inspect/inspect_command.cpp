#include "inspect/inspect_command.h"

#include <cstring>
#include <optional>

#include "inspect/export_file.h"
#include "inspect/inspect_errors.h"
#include "inspect/inspect_options.h"
#include "inspect/plot_model.h"
#include "inspect/record_file.h"
#include "inspect/record_json.h"
#include "platform/locale/startup_settings.h"

namespace quorvane::inspect {
namespace {

constexpr int kAllDone = 0;
constexpr int kSomethingFailed = 1;

// Runs `step`; the text of the error that ended it, if one did. The one place where the
// inspector turns an escaped error into the line it prints.
template <typename Step>
std::optional<std::string> FailureOf(const Step& step) {
  try {
    step();
    return std::nullopt;
  } catch (const Exception& failure) {
    return failure.Message();
  }
}

// Writes the picture and exports asked for; false when any failed, each failure told on
// `error`.
bool WriteOutputs(const InspectOptions& options, PlotWriter plots, const std::string& file,
                  const RecordFile& record, const platform::TextEncoding& encoding,
                  std::ostream& error) {
  bool all_written = true;
  const auto attempt = [&](const std::string& path, const auto& write) {
    if (const auto failure = FailureOf(write)) {
      error << "quorvane-inspect: " << path << ": " << *failure << "\n";
      all_written = false;
    }
  };
  for (const std::string& path : options.plots) {
    attempt(path, [&] { plots(path, PlotModelOf(file, record)); });
  }
  for (const std::string& path : options.exports) {
    attempt(path, [&] { WriteExport(path, file, record, encoding); });
  }
  return all_written;
}

}  // namespace

int RunInspect(const std::vector<std::string>& arguments, PlotWriter plots, StandardOutput& out,
               std::ostream& error) {
  const InspectOptions options = ParseInspectOptions(arguments, plots != nullptr);
  if (const auto& answer = options.answer) {
    if (answer->ToStandardError()) {
      error << answer->text;
      return answer->ExitStatus();
    }
    out.Write(answer->text);
    return out.state() == StandardOutput::State::kFailed ? kSomethingFailed : kAllDone;
  }

  // Record texts are in the ANSI code page of the locale the program was started in.
  const platform::TextEncoding encoding(
      platform::ReadStartupSettings(platform::ProcessVariables()).locale.character_type);
  int status = kAllDone;
  for (const std::string& file : options.files) {
    std::string json;
    const auto failure = FailureOf([&] {
      const RecordFile record = ReadRecordFile(file);
      if (!WriteOutputs(options, plots, file, record, encoding, error)) {
        status = kSomethingFailed;
      }
      json = RecordFileJson(file, record, encoding);
    });
    if (failure) {
      error << "quorvane-inspect: " << file << ": " << *failure << "\n";
      json = ErrorJson(file, *failure);
      status = kSomethingFailed;
    }
    if (options.json && !out.Write(json + "\n")) break;
  }
  if (out.state() == StandardOutput::State::kFailed) {
    error << "quorvane-inspect: write error: " << out.error() << "\n";
    return kSomethingFailed;
  }
  return status;
}

}  // namespace quorvane::inspect
