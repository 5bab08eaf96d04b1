#include "cli/convert_command.h"

#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <optional>

#include "cli/console_view.h"
#include "cli/json_text.h"
#include "cli/progress_bar.h"
#include "cli/source_list.h"
#include "conversion/conversion_state.h"
#include "conversion/open_source_file.h"
#include "conversion/save_converted_file.h"
#include "platform/exception.h"
#include "platform/text_encoding.h"

namespace quorvane::cli {
namespace {

constexpr const char* kUsage =
    "Usage: quorvane-convert [--json] [--skip-existing] FILE|FOLDER...\n"
    "\n"
    "Converts old-layout measurement files into the new layout, as the Quorvane window does,\n"
    "and saves each converted file next to its source as FILE.vxq. A folder stands for every\n"
    "regular file below it, in sorted order, that is not itself a .vxq file.\n"
    "\n"
    "The picture is exported to the ZOKA folder ($QUORVANE_DRIVE_C/ZOKA, or $HOME/ZOKA) and\n"
    "the spectrum passes through ZOKA/TEMP; both folders must exist.\n"
    "Messages and errors go to standard error, each line prefixed with the file's name.\n"
    "\n"
    "Options:\n"
    "  --json   print one JSON object per file on standard output:\n"
    "           {\"source\", \"target\", \"saved\", \"fields\", \"messages\", \"error\"}\n"
    "  --skip-existing\n"
    "           leave out sources whose .vxq is newer than the source\n"
    "  --help   show this text\n"
    "\n"
    "On a terminal a progress bar is shown on standard error (not with --json). The run ends\n"
    "with a summary line on standard error: converted, failed, skipped.\n"
    "\n"
    "Exit status: 0 when every file was converted and saved, 1 when any was not,\n"
    "2 for wrong usage.\n";

struct BatchCounts {
  std::size_t converted = 0;
  std::size_t failed = 0;
  std::size_t skipped = 0;
};

struct FileOutcome {
  bool saved = false;
  std::optional<std::string> error;
};

FileOutcome ConvertOne(ConsoleView& view, const std::string& given) {
  FileOutcome outcome;
  std::error_code ignored;
  const std::string absolute = std::filesystem::absolute(given, ignored).string();
  try {
    conversion::ConvertChosenFile(view, absolute.empty() ? given : absolute);
    const auto& completed = conversion::State().CompletedSourcePath;
    if (completed && *completed == conversion::State().SourcePath.Str()) {
      outcome.saved = conversion::SaveConvertedFile(view);
    }
  } catch (const Exception& error) {
    outcome.error = error.Message();
  } catch (const std::exception& error) {
    outcome.error = error.what();
  }
  if (outcome.error) view.ShowError(*outcome.error);
  return outcome;
}

void WriteJson(std::ostream& out, const std::string& given, const ConsoleView& view,
               const FileOutcome& outcome) {
  const std::string source = platform::NativePathToUtf8(given);
  out << "{\"source\":" << JsonString(source) << ",\"target\":"
      << (outcome.saved
              ? JsonString(platform::NativePathToUtf8(conversion::ConvertedFilePath(given)))
              : std::string("null"))
      << ",\"saved\":" << (outcome.saved ? "true" : "false") << ",\"fields\":{";
  bool first = true;
  for (const auto& [field, text] : view.Fields()) {
    out << (first ? "" : ",") << JsonString(field) << ':' << JsonString(text);
    first = false;
  }
  out << "},\"messages\":[";
  first = true;
  for (const auto& message : view.Messages()) {
    out << (first ? "" : ",") << JsonString(message);
    first = false;
  }
  out << "],\"error\":" << (outcome.error ? JsonString(*outcome.error) : std::string("null"))
      << "}\n";
  out.flush();
}

}  // namespace

int RunConvert(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& errors) {
  bool json = false;
  bool skip_existing = false;
  bool options_ended = false;
  std::vector<std::string> paths;
  for (const std::string& argument : arguments) {
    if (!options_ended && argument == "--") {
      options_ended = true;
    } else if (!options_ended && argument == "--help") {
      out << kUsage;
      return kExitAllConverted;
    } else if (!options_ended && argument == "--json") {
      json = true;
    } else if (!options_ended && argument == "--skip-existing") {
      skip_existing = true;
    } else if (!options_ended && argument.size() > 1 && argument[0] == '-') {
      errors << "quorvane-convert: unknown option " << argument << "\n\n" << kUsage;
      return kExitUsage;
    } else {
      paths.push_back(argument);
    }
  }
  if (paths.empty()) {
    errors << "quorvane-convert: no file given\n\n" << kUsage;
    return kExitUsage;
  }

  BatchCounts counts;
  const std::vector<std::string> sources =
      ExpandSources(paths, [&](const std::string& path, const std::string& reason) {
        errors << platform::NativePathToUtf8(path) << ": " << reason << '\n';
        ++counts.failed;
      });

  std::optional<ProgressBar> progress;
  if (!json && &errors == &std::cerr && ::isatty(STDERR_FILENO) == 1) {
    progress.emplace(errors, sources.size());
  }
  ConsoleView view(errors);
  if (progress) view.BeforeOutput([&progress] { progress->Clear(); });
  for (std::size_t i = 0; i < sources.size(); ++i) {
    const std::string& file = sources[i];
    if (progress) progress->Show(i, platform::NativePathToUtf8(file));
    if (skip_existing && HasNewerConvertedFile(file)) {
      ++counts.skipped;
      continue;
    }
    view.StartFile(platform::NativePathToUtf8(file));
    const FileOutcome outcome = ConvertOne(view, file);
    ++(outcome.saved ? counts.converted : counts.failed);
    if (json) WriteJson(out, file, view, outcome);
  }
  if (progress) progress->Clear();
  errors << "converted " << std::to_string(counts.converted) << ", failed "
         << std::to_string(counts.failed) << ", skipped " << std::to_string(counts.skipped) << '\n';
  return counts.failed == 0 ? kExitAllConverted : kExitSomeFailed;
}

}  // namespace quorvane::cli
