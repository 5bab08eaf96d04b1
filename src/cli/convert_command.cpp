#include "cli/convert_command.h"

#include <optional>
#include <set>

#include "cli/batch_signals.h"
#include "cli/console_view.h"
#include "cli/conversion_notes.h"
#include "cli/convert_options.h"
#include "cli/json_report.h"
#include "cli/name_text.h"
#include "cli/output_folder.h"
#include "cli/own_console.h"
#include "cli/progress_bar.h"
#include "cli/run_summary.h"
#include "cli/save_pipeline.h"
#include "cli/source_list.h"
#include "cli/zoka_check.h"
#include "conversion/conversion_context.h"
#include "conversion/convert_chosen_file.h"
#include "conversion/save_converted_file.h"
#include "conversion/zoka_lock.h"
#include "picture/resave_bitmap.h"
#include "platform/console/console.h"
#include "platform/console/output_descriptor.h"
#include "platform/errors.h"
#include "platform/exception.h"
#include "platform/files/file_identity.h"
#include "platform/files/known_leftovers.h"
#include "platform/files/path_parts.h"
#include "platform/locale/text_encoding.h"
#include "platform/os_error.h"

namespace quorvane::cli {
namespace {

constexpr const char* kProgram = "quorvane-convert";

// The save's confirmation when the record went below the output folder rather than next to
// its source, where the conversion's own words would not be true.
constexpr std::string_view kSavedInOutputFolder = "Saved in the output folder";

// One run over the sources of the command line, with its counts and its output.
class Batch {
 public:
  Batch(const ConvertOptions& options, conversion::ConversionContext& context,
        platform::OutputDescriptor& out, platform::OutputDescriptor& errors)
      : options_(options),
        context_(context),
        out_(out),
        errors_(errors),
        view_(errors),
        saves_([this](std::span<const std::uint8_t> record, const std::string& target,
                      platform::PlacingTurn* turn) {
          platform::IoResult io;
          conversion::WriteConvertedRecord(record, target, io, &leftovers_, turn);
        }) {
    // Only the JSON report shows the fields.
    view_.KeepFields(options_.json);
  }

  int Run();

 private:
  // A name as the error stream shows it: escaped on a terminal, else as UTF-8.
  std::string Shown(const std::string& path) const;
  void ReportFailure(const std::string& path, const std::string& reason);
  // Where the converted record of `source` is saved.
  std::string TargetOf(const SourceFile& source) const;
  // False when the batch was stopped while this file waited for the ZOKA folder: the file
  // was not started. `last` when no file follows.
  bool Convert(const std::string& file, const std::string& target, bool last);
  // Hands the completed conversion's record over to be saved at `target`; the file is
  // reported once it is saved.
  void Save(const std::string& file, const std::string& target, bool last);
  // Whether the record of an earlier source of this run is at `target`, which this one would
  // replace.
  bool HoldsEarlierSourcesRecord(const std::string& target) const;
  // Notes that the record at `target` stands for a source of this run.
  void KeepAsThisRunsRecord(const std::string& target);
  void ShowSummary(std::size_t not_started);

  const ConvertOptions& options_;
  conversion::ConversionContext& context_;
  platform::OutputDescriptor& out_;
  platform::OutputDescriptor& errors_;
  ConsoleView view_;
  std::optional<ProgressBar> progress_;
  RunSummary summary_;
  // The records below the output folder that stand for a source of this run: saved, or left
  // as they were by --skip-existing. Told apart by identity, so that two spellings of one
  // place (on a file system blind to case, through a link) still meet.
  std::set<platform::FileIdentity> this_runs_records_;
  // The batch's folders listed once each for the leftovers of crashed saves.
  platform::KnownLeftovers leftovers_;
  // Last, so that the saves still under way end before anything their reports use.
  SavePipeline saves_;
};

int Batch::Run() {
  SourceListEvents events;
  events.unreadable = [this](const std::string& path, const std::string& reason) {
    ReportFailure(path, reason);
  };
  events.not_a_record = [this](const std::string& path) {
    summary_.not_records.push_back(Shown(path));
    if (options_.json) {
      FileReport report{path, std::nullopt, {}, {}, std::nullopt};
      report.not_a_record = true;
      out_.Write(JsonReportLine(report));
    }
  };
  events.nothing_to_convert = [this](const std::string& folder) {
    errors_.Write(std::string(kProgram) + ": nothing to convert in " + Shown(folder) + '\n');
  };
  events.inside_output_folder = [this](const std::string& path) {
    ReportFailure(path, "inside the output folder; not converted");
  };
  const std::vector<SourceFile> sources =
      ExpandSources(options_.paths, events, options_.output_dir.value_or(""));

  if (!options_.json && errors_.IsTerminal() && platform::AcceptsControlSequences(errors_)) {
    progress_.emplace(errors_, sources.size(), platform::ConsoleWidth(errors_));
  }
  // Whatever a later file says comes after the reports of the files saved before it.
  view_.BeforeOutput([this] {
    saves_.Finish();
    if (progress_) progress_->Clear();
  });
  // Ctrl+C or SIGTERM also ends a wait for another conversion using the ZOKA folder.
  view_.SetKeepWaiting([] { return !StopRequested(); });
  std::size_t next = 0;
  // A stop request lets the file at hand finish, so that it is saved whole or not at all.
  for (; next < sources.size() && !StopRequested(); ++next) {
    const std::string& file = sources[next].path;
    const std::string target = TargetOf(sources[next]);
    saves_.ReportDone();
    // What these options look at may be the place of a save under way.
    if (options_.output_dir || options_.skip_existing) saves_.Finish();
    if (progress_) {
      if (TakeTerminalResized()) progress_->Resize(platform::ConsoleWidth(errors_));
      progress_->Show(next, Shown(file));
    }
    // Before --skip-existing, which would take the earlier source's record for this one's.
    if (HoldsEarlierSourcesRecord(target)) {
      ReportFailure(file,
                    "its place in the output folder holds the record of an earlier file of this "
                    "run; not converted");
      continue;
    }
    if (options_.skip_existing && HasNewerConvertedFile(file, target)) {
      ++summary_.skipped;
      if (options_.output_dir) KeepAsThisRunsRecord(target);
      continue;
    }
    if (IsSaveTemporaryName(file)) {
      ReportFailure(file, "a temporary file of a save; not converted");
      continue;
    }
    if (!Convert(file, target, next + 1 == sources.size())) break;
  }
  saves_.Finish();
  if (progress_) progress_->Clear();
  ShowSummary(sources.size() - next);
  if (StopRequested()) return StoppedExitStatus();
  return summary_.failed == 0 ? kExitAllConverted : kExitSomeFailed;
}

std::string Batch::Shown(const std::string& path) const {
  return errors_.IsTerminal() ? TerminalName(path) : platform::NativePathToUtf8(path);
}

void Batch::ReportFailure(const std::string& path, const std::string& reason) {
  saves_.Finish();
  ++summary_.failed;
  if (progress_) progress_->Clear();
  errors_.Write(Shown(path) + ": " + reason + '\n');
  if (options_.json) out_.Write(JsonReportLine(FileReport{path, std::nullopt, {}, {}, reason}));
}

std::string Batch::TargetOf(const SourceFile& source) const {
  if (!options_.output_dir) return conversion::ConvertedFilePath(source.path);
  return OutputFolder(*options_.output_dir).TargetOf(source.relative_path);
}

bool Batch::HoldsEarlierSourcesRecord(const std::string& target) const {
  if (this_runs_records_.empty()) return false;
  const auto identity = platform::IdentityOf(target);
  return identity && this_runs_records_.contains(*identity);
}

void Batch::KeepAsThisRunsRecord(const std::string& target) {
  if (const auto identity = platform::IdentityOf(target)) this_runs_records_.insert(*identity);
}

void Batch::Save(const std::string& file, const std::string& target, bool last) {
  if (options_.output_dir) OutputFolder(*options_.output_dir).MakeFoldersOf(target);
  const std::string_view confirmation =
      options_.output_dir ? kSavedInOutputFolder : conversion::kSavedInTheSameDirectory;
  // The report as the file's own view would have made it, had the save run here and now.
  auto report = [this, file, target, confirmation, shown = Shown(file), fields = view_.Fields(),
                 messages = view_.Messages(),
                 invalid_picture = context_.State().PictureKeptInvalid](
                    const SavePipeline::Outcome& error) mutable {
    if (progress_) progress_->Clear();
    if (!error) {
      // The save's confirmation is its only message.
      if (!options_.quiet) errors_.Write(shown + ": " + std::string(confirmation) + '\n');
      messages.emplace_back(confirmation);
      if (options_.output_dir) KeepAsThisRunsRecord(target);
    } else {
      errors_.Write(shown + ": " + *error + '\n');
    }
    ++(error ? summary_.failed : summary_.converted);
    if (options_.json) {
      FileReport line{file, error ? std::nullopt : std::optional(target), fields, messages, error};
      line.invalid_picture = invalid_picture;
      out_.Write(JsonReportLine(line));
    }
  };
  context_.Io().Fetch();  // as the save itself clears it
  const auto record = context_.State().ConvertedRecord.Bytes();
  if (last) {
    saves_.SaveNow(record, target, report);
  } else {
    saves_.Submit(record, target, std::move(report));
  }
}

bool Batch::Convert(const std::string& file, const std::string& target, bool last) {
  view_.StartFile(Shown(file));
  std::optional<std::string> error;
  try {
    const conversion::ConversionOutcome outcome =
        conversion::ConvertChosenFile(context_, view_, platform::AbsolutePath(file));
    if (outcome.kind == conversion::ConversionOutcome::Kind::kRefused) {
      ReportFailure(file, outcome.reason);
      return true;
    }
    error = outcome.error;
    if (outcome.Completed()) {
      for (const std::string& note : ConversionNotes(context_.State())) view_.ShowError(note);
      Save(file, target, last);
      return true;
    }
  } catch (const EWaitAbandoned&) {
    return false;
  } catch (const Exception& raised) {
    error = raised.Message();
  } catch (const std::exception& raised) {
    error = raised.what();
  }
  saves_.Finish();
  if (error) view_.ShowError(*error);
  ++summary_.failed;
  if (options_.json) {
    FileReport report{file, std::nullopt, view_.Fields(), view_.Messages(), error};
    report.invalid_picture = context_.State().PictureKeptInvalid;
    out_.Write(JsonReportLine(report));
  }
  return true;
}

void Batch::ShowSummary(std::size_t not_started) {
  saves_.Finish();
  if (StopRequested()) {
    errors_.Write(InterruptedText(kProgram, not_started, options_.skip_existing));
  }
  errors_.Write(SummaryText(summary_, options_.verbose));
}

int RunCommand(const std::vector<std::string>& arguments, platform::OutputDescriptor& out,
               platform::OutputDescriptor& errors) {
  const ConvertOptions options = ParseConvertOptions(arguments);
  if (const auto& answer = options.answer) {
    // Started with nothing to do on a console of its own (from Explorer), the program says
    // what to do there instead.
    if (arguments.empty() && ExplainedOnOwnConsole(errors)) return answer->ExitStatus();
    (answer->ToStandardError() ? errors : out).Write(answer->text);
    return answer->ExitStatus();
  }
  // One context for the whole run, carried from file to file as in the window. Without a
  // screen, a picture that states no resolution is saved with Qt's screenless one.
  conversion::ConversionContext context = conversion::ConversionContext::ForThisProcess(
      picture::PictureDecoding{picture::kDotsPerMetreWithoutScreen});
  context.SetLocksZokaFolder(!options.no_lock);
  context.SetKeepsInvalidPictures(options.keep_invalid_pictures);
  // Without these folders every file would fail alike; say so once, before any file.
  if (const auto missing = MissingZokaFolderLine(context.Folders())) {
    errors.Write(std::string(kProgram) + ": " + *missing + '\n');
    return kExitSomeFailed;
  }
  return Batch(options, context, out, errors).Run();
}

// A report that could not be written in full fails a run that would have succeeded, and the
// run says so in one line while standard error still takes it. A reader that has gone only
// ended the output: it is no failure.
int WithReportsChecked(int status, const platform::OutputDescriptor& out,
                       platform::OutputDescriptor& errors) {
  const bool output_failed = out.FailureCode() != 0;
  const int32_t failure = output_failed ? out.FailureCode() : errors.FailureCode();
  if (failure == 0) return status;
  errors.Write(std::string(kProgram) + ": cannot write to " +
               (output_failed ? "standard output: " : "standard error: ") +
               platform::OsErrorText(failure) + '\n');
  return status == kExitAllConverted ? kExitSomeFailed : status;
}

}  // namespace

int RunConvert(const std::vector<std::string>& arguments, platform::OutputDescriptor& out,
               platform::OutputDescriptor& errors) {
  return WithReportsChecked(RunCommand(arguments, out, errors), out, errors);
}

}  // namespace quorvane::cli
