/*
 * Reads a scratch file whole into a ScratchTextReader, and gathers written text in memory until
 * one store at the end. Both sides borrow their buffer from the caller's SpareBuffers and give it
 * back when done, so that object must outlive them. A writer counts as open while fd_ is open or
 * kept_ is set, and Flush ends either state.
 */
#include "conversion/scratch_text_file.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>

#include "conversion/memory_files.h"
#include "platform/errors.h"
#include "platform/files/descriptor_io.h"
#include "platform/files/own_file.h"
#include "platform/io_result.h"
#include "platform/os_error.h"

namespace quorvane::conversion {

ScratchTextReader OpenScratchTextForReading(const std::string& path, platform::IoResult& io,
                                            SpareBuffers& spares) {
#if defined(QUORVANE_MEMORY_FILES)
  // True with `kept` still null means the name is looked up in memory but no such file exists, so
  // the disk is not tried.
  if (const std::vector<std::uint8_t>* kept = nullptr; FindOwnFileInMemory(path, kept)) {
    if (kept == nullptr) throw EInOutError(platform::io_code::kFileNotFound);
    std::string bytes = spares.Take();
    bytes.assign(reinterpret_cast<const char*>(kept->data()),
                 std::min(kept->size(), kScratchTextReadLimit));
    return ScratchTextReader(std::move(bytes), io, &spares);
  }
#endif
  std::string bytes = spares.Take();
  const platform::OwnFileContents read =
      platform::ReadOwnFile(path, kScratchTextReadLimit, platform::BeyondLimit::kFirstPart, bytes);
  // No reader exists yet to give the buffer back, so it is returned here before the throw.
  if (read.error != 0) {
    spares.Keep(std::move(bytes));
    throw EInOutError(read.error);
  }
  return ScratchTextReader(std::move(bytes), io, &spares);
}

ScratchTextWriter::ScratchTextWriter(const std::string& path, SpareBuffers& spares)
    : path_(path), spares_(&spares), buffer_(spares.Take()) {
#if defined(QUORVANE_MEMORY_FILES)
  if ((kept_ = CreateOwnFileInMemory(path)) != nullptr) return;
#endif
  platform::OpenedFile opened = platform::CreateOwnFile(path);
  if (!opened.file.IsOpen()) throw EInOutError(opened.error);
  fd_ = std::move(opened.file);
}

ScratchTextWriter::~ScratchTextWriter() {
  // An error is already on its way out; a second one from storing would only hide it.
  if (fd_.IsOpen() || kept_ != nullptr) static_cast<void>(Flush());
}

void ScratchTextWriter::Close() {
  if (!fd_.IsOpen() && kept_ == nullptr) throw EInOutError(platform::io_code::kFileNotOpen);
  if (const int code = Flush(); code != 0) throw EInOutError(code);
}

int ScratchTextWriter::Flush() {
#if defined(QUORVANE_MEMORY_FILES)
  if (kept_ != nullptr) {
    const auto* text = reinterpret_cast<const std::uint8_t*>(buffer_.data());
    kept_->assign(text, text + buffer_.size());
    // Null marks the writer as closed: the destructor then stores nothing, and another Close
    // raises kFileNotOpen.
    kept_ = nullptr;
    spares_->Keep(std::move(buffer_));
    buffer_.clear();
    return 0;
  }
#endif
  // Holds the first failure; the later steps still run, but their errors do not replace it.
  int code = 0;
  const platform::Transfer written = platform::WriteFully(
      fd_, std::span(reinterpret_cast<const std::uint8_t*>(buffer_.data()), buffer_.size()));
  if (written.error != 0) code = platform::WriteFailureCode(written.error, path_);
  // Comes after the write, since a longer old file would otherwise keep its tail behind the new
  // text.
  if (const int error = platform::EndOwnFileHere(fd_); error != 0 && code == 0) {
    code = platform::WriteFailureCode(error, path_);
  }
  spares_->Keep(std::move(buffer_));
  // Keep may have declined the buffer and left the text in it.
  buffer_.clear();
  if (const int error = fd_.Close(); error != 0 && code == 0) {
    code = platform::WriteFailureCode(error, path_);
  }
  return code;
}

}  // namespace quorvane::conversion
