#pragma once

#include <optional>
#include <string>

#include "conversion/conversion_context.h"
#include "conversion/result_view.h"

namespace quorvane::conversion {

// The longest source path, in bytes, that the program keeps.
inline constexpr std::size_t kMaxSourcePathLength = 255;

// How the conversion of one chosen file ended.
struct ConversionOutcome {
  enum class Kind {
    // ConvertedRecord holds this file's conversion; the save command may write it.
    kCompleted,
    // The file was not taken up, and nothing of it was shown: `reason` says why, in the words
    // the programs show after the file's name. What the previous file left stays as it was.
    kRefused,
    // The file was taken up but not converted. `error` is the message of the error that ended
    // the conversion, or nothing when the messages the view was given say why (a file that
    // holds no record, a path too long to keep). `opened` is false when the path was given
    // up before the file was opened.
    kFailed,
  };
  Kind kind = Kind::kFailed;
  std::string reason;
  std::optional<std::string> error;
  bool opened = true;

  bool Completed() const { return kind == Kind::kCompleted; }
};

// Converts the chosen file at this native path: a converted record (".vxq") and a file that
// cannot be read are refused before anything is shown, the latter in the system's words, so
// that the user hears one reason rather than a message of each step that would fail. A path
// longer than SourcePath can hold is refused with a message rather than cut to another
// file's name. Otherwise the path becomes SourcePath and ProcessSpectrumFile runs.
// An error that ends the conversion is returned as its outcome; only a wait for the ZOKA
// folder that the view gave up (EWaitAbandoned) passes to the caller, which is stopping.
ConversionOutcome ConvertChosenFile(ConversionContext& context, ResultView& view,
                                    const std::string& native_path);

}  // namespace quorvane::conversion
