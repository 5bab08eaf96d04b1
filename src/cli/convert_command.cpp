#include "cli/convert_command.h"

#include <filesystem>
#include <optional>

#include "cli/console_view.h"
#include "cli/json_text.h"
#include "conversion/conversion_state.h"
#include "conversion/open_source_file.h"
#include "conversion/save_converted_file.h"
#include "platform/exception.h"
#include "platform/text_encoding.h"

namespace quorvane::cli {
namespace {

constexpr const char* kUsage =
    "Usage: quorvane-convert [--json] FILE...\n"
    "\n"
    "Converts old-layout measurement files into the new layout, as the Quorvane window does,\n"
    "and saves each converted file next to its source as FILE.vxq.\n"
    "\n"
    "The picture is exported to the ZOKA folder ($QUORVANE_DRIVE_C/ZOKA, or $HOME/ZOKA) and\n"
    "the spectrum passes through ZOKA/TEMP; both folders must exist.\n"
    "Messages and errors go to standard error, each line prefixed with the file's name.\n"
    "\n"
    "Options:\n"
    "  --json   print one JSON object per file on standard output:\n"
    "           {\"source\", \"target\", \"saved\", \"fields\", \"messages\", \"error\"}\n"
    "  --help   show this text\n"
    "\n"
    "Exit status: 0 when every file was converted and saved, 1 when any was not,\n"
    "2 for wrong usage.\n";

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
  bool options_ended = false;
  std::vector<std::string> files;
  for (const std::string& argument : arguments) {
    if (!options_ended && argument == "--") {
      options_ended = true;
    } else if (!options_ended && argument == "--help") {
      out << kUsage;
      return kExitAllConverted;
    } else if (!options_ended && argument == "--json") {
      json = true;
    } else if (!options_ended && argument.size() > 1 && argument[0] == '-') {
      errors << "quorvane-convert: unknown option " << argument << "\n\n" << kUsage;
      return kExitUsage;
    } else {
      files.push_back(argument);
    }
  }
  if (files.empty()) {
    errors << "quorvane-convert: no file given\n\n" << kUsage;
    return kExitUsage;
  }

  ConsoleView view(errors);
  int status = kExitAllConverted;
  for (const std::string& file : files) {
    view.StartFile(platform::NativePathToUtf8(file));
    const FileOutcome outcome = ConvertOne(view, file);
    if (!outcome.saved) status = kExitSomeFailed;
    if (json) WriteJson(out, file, view, outcome);
  }
  return status;
}

}  // namespace quorvane::cli
