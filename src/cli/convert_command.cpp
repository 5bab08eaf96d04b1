#include "cli/convert_command.h"

#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <optional>

#include "cli/batch_signals.h"
#include "cli/console_view.h"
#include "cli/convert_options.h"
#include "cli/json_report.h"
#include "cli/picture_decoder.h"
#include "cli/progress_bar.h"
#include "cli/source_list.h"
#include "cli/zoka_check.h"
#include "conversion/conversion_context.h"
#include "conversion/open_source_file.h"
#include "conversion/save_converted_file.h"
#include "platform/errors.h"
#include "platform/exception.h"
#include "platform/text_encoding.h"

namespace quorvane::cli {
namespace {

constexpr const char* kProgram = "quorvane-convert";

// One run over the sources of the command line, with its counts and its output.
class Batch {
 public:
  Batch(const ConvertOptions& options, conversion::ConversionContext& context, std::ostream& out,
        std::ostream& errors)
      : options_(options), context_(context), out_(out), errors_(errors), view_(errors) {}

  int Run();

 private:
  void ReportFailure(const std::string& path, const std::string& reason);
  // False when the batch was stopped while this file waited for the ZOKA folder: the file
  // was not started.
  bool Convert(const std::string& file);
  std::optional<std::string> RefusalReason(const std::string& file) const;
  void ShowSummary(std::size_t not_started);

  const ConvertOptions& options_;
  conversion::ConversionContext& context_;
  std::ostream& out_;
  std::ostream& errors_;
  ConsoleView view_;
  std::optional<ProgressBar> progress_;
  std::size_t converted_ = 0;
  std::size_t failed_ = 0;
  std::size_t skipped_ = 0;
};

int Batch::Run() {
  SourceListEvents events;
  events.unreadable = [this](const std::string& path, const std::string& reason) {
    ReportFailure(path, reason);
  };
  events.nothing_to_convert = [this](const std::string& folder) {
    errors_ << kProgram << ": nothing to convert in " << platform::NativePathToUtf8(folder) << '\n';
  };
  const std::vector<std::string> sources = ExpandSources(options_.paths, events);

  if (!options_.json && &errors_ == &std::cerr && ::isatty(STDERR_FILENO) == 1) {
    progress_.emplace(errors_, sources.size(), TerminalWidth(STDERR_FILENO));
    view_.BeforeOutput([this] { progress_->Clear(); });
  }
  // Ctrl+C or SIGTERM also ends a wait for another conversion using the ZOKA folder.
  view_.SetKeepWaiting([] { return StopSignal() == 0; });
  std::size_t next = 0;
  // A stop request lets the file at hand finish, so that it is saved whole or not at all.
  for (; next < sources.size() && StopSignal() == 0; ++next) {
    const std::string& file = sources[next];
    if (progress_) {
      if (TakeTerminalResized()) progress_->Resize(TerminalWidth(STDERR_FILENO));
      progress_->Show(next, platform::NativePathToUtf8(file));
    }
    if (options_.skip_existing && HasNewerConvertedFile(file)) {
      ++skipped_;
      continue;
    }
    if (const auto reason = RefusalReason(file)) {
      ReportFailure(file, *reason);
      continue;
    }
    if (!Convert(file)) break;
  }
  if (progress_) progress_->Clear();
  ShowSummary(sources.size() - next);
  if (StopSignal() != 0) return ExitStatusForSignal(StopSignal());
  return failed_ == 0 ? kExitAllConverted : kExitSomeFailed;
}

void Batch::ReportFailure(const std::string& path, const std::string& reason) {
  ++failed_;
  if (progress_) progress_->Clear();
  const std::string shown = platform::NativePathToUtf8(path);
  errors_ << shown << ": " << reason << '\n';
  if (options_.json) WriteJsonReport(out_, FileReport{shown, std::nullopt, {}, {}, reason});
}

// Files that must not be converted although they were named.
std::optional<std::string> Batch::RefusalReason(const std::string& file) const {
  if (IsSaveTemporaryName(file)) return "a temporary file of a save; not converted";
  if (IsConvertedRecordName(file)) return "already a converted record; not converted again";
  return std::nullopt;
}

bool Batch::Convert(const std::string& file) {
  const std::string shown = platform::NativePathToUtf8(file);
  view_.StartFile(shown);
  std::error_code ignored;
  const std::string absolute = std::filesystem::absolute(file, ignored).string();
  bool saved = false;
  std::optional<std::string> error;
  try {
    conversion::ConvertChosenFile(context_, view_, absolute.empty() ? file : absolute);
    const conversion::ConversionState& state = context_.State();
    if (state.CompletedSourcePath && *state.CompletedSourcePath == state.SourcePath.Str()) {
      // The save's confirmation is its only message.
      view_.EchoMessages(!options_.quiet);
      saved = conversion::SaveConvertedFile(context_, view_);
    }
  } catch (const EWaitAbandoned&) {
    view_.EchoMessages(true);
    return false;
  } catch (const Exception& raised) {
    error = raised.Message();
  } catch (const std::exception& raised) {
    error = raised.what();
  }
  view_.EchoMessages(true);
  if (error) view_.ShowError(*error);
  ++(saved ? converted_ : failed_);
  if (options_.json) {
    std::optional<std::string> target;
    if (saved) target = platform::NativePathToUtf8(conversion::ConvertedFilePath(file));
    WriteJsonReport(out_, FileReport{shown, target, view_.Fields(), view_.Messages(), error});
  }
  return true;
}

void Batch::ShowSummary(std::size_t not_started) {
  if (StopSignal() != 0) {
    errors_ << kProgram << ": interrupted; " << not_started
            << (not_started == 1 ? " file" : " files") << " not converted\n";
  }
  errors_ << "converted " << converted_ << ", failed " << failed_ << ", skipped " << skipped_
          << '\n';
  errors_.flush();
}

}  // namespace

int RunConvert(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& errors) {
  const ConvertOptions options = ParseConvertOptions(arguments);
  switch (options.action) {
    case ConvertOptions::Action::kShowHelp:
      out << ConvertHelpText() << std::flush;
      return kExitAllConverted;
    case ConvertOptions::Action::kShowVersion:
      out << kProgram << ' ' << QUORVANE_VERSION << '\n' << QUORVANE_COPYRIGHT_LINES << std::flush;
      return kExitAllConverted;
    case ConvertOptions::Action::kWrongUsage:
      errors << kProgram << ": " << options.usage_error << "\nTry '" << kProgram << " --help'.\n";
      return kExitUsage;
    case ConvertOptions::Action::kConvert:
      break;
  }
  // One context for the whole run, carried from file to file as in the window.
  conversion::ConversionContext context =
      conversion::ConversionContext::ForThisProcess(ModulePictureDecoding());
  // Without these folders every file would fail alike; say so once, before any file.
  if (const auto missing = MissingZokaFolderLine(context.Folders())) {
    errors << kProgram << ": " << *missing << '\n';
    return kExitSomeFailed;
  }
  return Batch(options, context, out, errors).Run();
}

}  // namespace quorvane::cli
