/*
 * Gathers the program's ways of opening a file in one table and reduces the failure of each to a
 * number. An entry's callback reports a failure by setting the IoResult it is given or by letting
 * an exception through. FailureCode supplies that IoResult, runs the callback and merges both
 * routes, so a test can loop over the table and compare codes.
 */
#include "support/own_file_openers.h"

#include <array>
#include <vector>

#include "platform/errors.h"
#include "platform/files/atomic_file.h"
#include "platform/files/chosen_file.h"
#include "platform/files/descriptor_io.h"
#include "platform/files/own_file.h"
#include "platform/os_error.h"

namespace quorvane::testing {
namespace {

using platform::IoResult;

const std::vector<std::uint8_t> kWritten{'n', 'e', 'w', '\r', '\n', 0, 26, 0xFF};

const std::array<FileOpener, 5> kOpeners = {{
    {"own file for writing", FileOpener::Rule::kOwnFile,
     [](const std::string& path, IoResult& io) {
       platform::OpenedFile opened = platform::CreateOwnFile(path);
       // Stops here so that the code of the failed open is the one reported, not that of a write
       // to a closed file.
       if (!opened.file.IsOpen()) return io.Set(opened.error);
       const platform::Transfer written = platform::WriteFully(opened.file, kWritten);
       if (written.error != 0) io.Set(platform::OsErrorCode(written.error, path));
     }},
    {"own file for reading", FileOpener::Rule::kOwnFile,
     [](const std::string& path, IoResult& io) {
       const platform::OpenedFile opened = platform::OpenOwnFileForReading(path);
       if (!opened.file.IsOpen()) io.Set(opened.error);
     }},
    {"own file read whole", FileOpener::Rule::kOwnFile,
     [](const std::string& path, IoResult& io) {
       std::vector<std::uint8_t> bytes;
       const platform::OwnFileContents read =
           platform::ReadOwnFile(path, 1 << 20, platform::BeyondLimit::kNothing, bytes);
       if (read.error != 0) io.Set(read.error);
     }},
    {"chosen file for reading", FileOpener::Rule::kChosenFile,
     [](const std::string& path, IoResult& io) {
       const platform::OpenedFile opened = platform::OpenChosenFileForReading(path);
       if (!opened.file.IsOpen()) io.Set(opened.error);
     }},
    {"save", FileOpener::Rule::kSave,
     [](const std::string& path, IoResult& io) {
       platform::ReplaceFileAtomically(path, kWritten, io);
     }},
}};

}  // namespace

std::span<const FileOpener> FileOpeners() {
  // The span views a constant with static lifetime, so callers may keep it.
  return kOpeners;
}

// A raised code wins over one already set in io. Exceptions other than EInOutError pass through to
// the caller.
int32_t FailureCode(const std::function<void(IoResult&)>& open) {
  IoResult io;
  try {
    open(io);
  } catch (const EInOutError& error) {
    return error.Code();
  }
  return io.Fetch();
}

}  // namespace quorvane::testing
