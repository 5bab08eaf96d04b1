/*
 * Turns one chosen path into a ConversionOutcome by checking name, readability and length in that
 * order before running the conversion. A refusal returns before the shared conversion state is
 * touched. Past that point the state is given over to the new path, and standard exceptions become
 * a failed outcome, except EWaitAbandoned, which is passed on.
 */
#include "conversion/convert_chosen_file.h"

#include <exception>

#include "conversion/converted_record_name.h"
#include "conversion/process_spectrum_file.h"
#include "platform/errors.h"
#include "platform/files/chosen_file.h"
#include "platform/locale/text_encoding.h"

namespace quorvane::conversion {
namespace {

ConversionOutcome Refused(std::string reason) {
  return {ConversionOutcome::Kind::kRefused, std::move(reason), std::nullopt, false};
}

ConversionOutcome Failed(std::optional<std::string> error, bool opened) {
  return {ConversionOutcome::Kind::kFailed, {}, std::move(error), opened};
}

// Converting one would read its new layout as a measurement and save FILE.vxq.vxq.
std::optional<std::string> RefusalOf(const std::string& native_path) {
  // The name decides first, so a ".vxq" file that is also unreadable gets this reason.
  if (IsConvertedRecordName(native_path)) return std::string(kConvertedRecordRefusal);
  return platform::WhyFileIsUnreadable(native_path);
}

}  // namespace

ConversionOutcome ConvertChosenFile(ConversionContext& context, ResultView& view,
                                    const std::string& native_path) {
  if (std::optional<std::string> reason = RefusalOf(native_path)) return Refused(*reason);
  if (native_path.size() > kMaxSourcePathLength) {
    // Nothing of the previous file may be saved under this name either.
    context.State().CompletedSourcePath.reset();
    context.State().PictureKeptInvalid = false;
    view.ShowMessage(
        "The path of the chosen file is longer than 255 characters and cannot be "
        "opened: " +
        platform::NativePathToUtf8(native_path));
    return Failed(std::nullopt, false);
  }
  // The check above lets through at most 255 bytes, exactly what SourcePath holds.
  context.State().SourcePath.Assign(native_path);
  try {
    if (ProcessSpectrumFile(context, view)) return {ConversionOutcome::Kind::kCompleted, {}, {}};
    return Failed(std::nullopt, true);
  } catch (const EWaitAbandoned&) {
    // Caught ahead of the general handler, so that an abandoned wait never comes back as a failed
    // file.
    throw;
  } catch (const std::exception& error) {
    return Failed(std::string(error.what()), true);
  }
}

}  // namespace quorvane::conversion
