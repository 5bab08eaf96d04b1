#pragma once

#include <cstdint>
#include <string>

#include "platform/exception.h"
#include "platform/io_result.h"

namespace quorvane {

// A raised file failure. Its text comes from the result code, as the user sees it.
class EInOutError : public Exception {
 public:
  explicit EInOutError(int32_t code);
  int32_t Code() const { return code_; }

 private:
  int32_t code_;
};

// Text of a raised I/O error for a result code.
std::string RaisedIoErrorText(int32_t code);

// The raised text followed by the system's reason where the text is only the code's number
// ("I/O error 32: the file is in use by another program"), for a program that can say more
// than the error box does; any other text as it is.
std::string RaisedIoErrorTextWithReason(int32_t code);

// Raises EInOutError when an I/O result code is pending (and clears it).
void RaiseIfIoResultPending(platform::IoResult& io);

// A file that a picture or another resource was to be loaded from could not be opened.
class EFOpenError : public Exception {
 public:
  using Exception::Exception;
};

}  // namespace quorvane

namespace quorvane {

// A file to be replaced is a link, a folder, a named pipe or a device rather than a regular
// file. The path is given in UTF-8.
class ENotRegularFile : public Exception {
 public:
  explicit ENotRegularFile(const std::string& path)
      : Exception("Not saved: \"" + path +
                  "\" is not a regular file (it is a link, a folder, a pipe or a device) and "
                  "was left as it is") {}
};

}  // namespace quorvane

namespace quorvane {

// A save put the new file in place under the target's name, but its folder could not be
// flushed to disk, so the name may not survive a power loss. `path` is in UTF-8.
class ENotDurable : public Exception {
 public:
  ENotDurable(const std::string& path, const std::string& reason)
      : Exception("Not safely saved: \"" + path + "\" is in place, but its folder could not be " +
                  "flushed to disk (" + reason +
                  "), so the new file may not survive a power loss") {}
};

// A folder that a converted record was to be saved in could not be made, so the record was
// not saved. `folder` is the native path in UTF-8, `reason` the system's words for the failure.
class EFolderNotMade : public Exception {
 public:
  EFolderNotMade(const std::string& folder, const std::string& reason)
      : Exception("Cannot create the folder " + folder + " (" + reason +
                  "); the converted record was not saved") {}
};

}  // namespace quorvane
