#include "platform/atomic_file.h"

#include <windows.h>

#include <random>
#include <string_view>
#include <utility>

#include "platform/descriptor_io.h"
#include "platform/errors.h"
#include "platform/io_result.h"
#include "platform/os_error.h"
#include "platform/path_parts.h"
#include "platform/save_temporary_name.h"
#include "platform/text_encoding.h"
#include "platform/win32/plain_file.h"
#include "platform/win32/wide_path.h"

// A save writes a new file under a temporary name in the target's folder and then puts it in
// the target's place: ReplaceFileW when there is a file to replace, which gives the new file
// the replaced one's attributes and security, else a move that is written through. Until then
// the writer holds the file open without sharing deletion, which is what tells a live writer's
// file from one that a crash left behind: the system refuses to delete the first.

namespace quorvane::platform {
namespace {

// How often a save starts again with a new temporary file when another save of the same
// target took its file for a leftover in the moment between closing and renaming it.
constexpr int kSaveRounds = 3;

HANDLE Handle(const OwnedDescriptor& file) {
  return reinterpret_cast<HANDLE>(file.Get());
}

int32_t LastError() {
  return static_cast<int32_t>(::GetLastError());
}

// Six letters or digits that no other process can guess; the C library's random device draws
// them from the system's cryptographic generator.
std::string TemporaryName(const std::string& path) {
  std::random_device device;
  std::uint8_t random[kTemporarySuffixLength] = {};
  for (auto& byte : random) byte = static_cast<std::uint8_t>(device());
  return TemporaryNameFor(path, random);
}

// Whether a file of the target's name is there to be replaced. A folder, a reparse point (a
// link or junction) or a device is left alone.
bool TargetExists(const std::string& path) {
  const DWORD attributes = ::GetFileAttributesW(WidePath(path).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return false;  // creating reports any trouble
  if ((attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0) {
    throw ENotRegularFile(NativePathToUtf8(path));
  }
  return true;
}

// Removes the leftover temporary files of saves of `path` that no live writer holds: the
// system refuses to delete a file that its writer has open. A link or folder of that name is
// not touched. Whatever cannot be listed or removed stays for a later save.
void RemoveLeftoverTemporaries(const std::string& path) {
  const std::string target_name = SplitPath(path).name;
  const std::string pattern = path + ".saving-*";
  WIN32_FIND_DATAW found{};
  const HANDLE search = ::FindFirstFileExW(WidePath(pattern).c_str(), FindExInfoBasic, &found,
                                           FindExSearchNameMatch, nullptr, 0);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    const std::string name = NarrowPath(found.cFileName);
    const bool plain =
        (found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) == 0;
    if (plain && IsTemporaryNameOf(name, target_name)) {
      // The leftover's path is the target's with the leftover's ending.
      ::DeleteFileW(WidePath(path + name.substr(target_name.size())).c_str());
    }
  } while (::FindNextFileW(search, &found));
  ::FindClose(search);
}

// The temporary file while it is written; unless it takes the target's name, it is closed and
// removed when it goes.
class Temporary {
 public:
  Temporary() = default;
  Temporary(const Temporary&) = delete;
  Temporary& operator=(const Temporary&) = delete;
  ~Temporary() {
    file_.Reset(OwnedDescriptor::kNone);
    if (!name_.empty()) ::DeleteFileW(WidePath(name_).c_str());
  }

  // A new file under a fresh unpredictable name next to `path`. CREATE_NEW makes sure it is a
  // new file and not something planted at that name. Returns 0 or the system's error.
  int32_t Create(const std::string& path) {
    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
      std::string name = TemporaryName(path);
      // Shared for reading only: while it is open, no other save can delete it.
      file_.Reset(reinterpret_cast<OwnedDescriptor::Native>(
          ::CreateFileW(WidePath(name).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW,
                        FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr)));
      if (!file_.IsOpen()) {
        const int32_t error = LastError();
        if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS) continue;
        return error;
      }
      name_ = std::move(name);
      if (!IsPlainDiskFile(Handle(file_), true)) return io_code::kAccessDenied;
      return 0;
    }
    return ERROR_FILE_EXISTS;
  }

  // Writes the bytes, flushes them to disk and closes the file; the pending code on failure.
  bool WriteFlushAndClose(std::span<const std::uint8_t> bytes, const std::string& path,
                          IoResult& io) {
    if (const Transfer written = WriteFully(file_, bytes); written.error != 0) {
      io.Set(WriteFailureCode(written.error, path));
      return false;
    }
    if (!::FlushFileBuffers(Handle(file_))) {
      io.Set(WriteFailureCode(LastError(), path));
      return false;
    }
    if (const int error = file_.Close(); error != 0) {
      io.Set(WriteFailureCode(error, path));
      return false;
    }
    return true;
  }

  const std::string& Name() const { return name_; }

  // The file has taken the target's name, or is gone: there is nothing left to remove.
  void Forget() { name_.clear(); }

  // Whether the file is still there under its temporary name.
  bool StillThere() const {
    return ::GetFileAttributesW(WidePath(name_).c_str()) != INVALID_FILE_ATTRIBUTES;
  }

 private:
  OwnedDescriptor file_;
  std::string name_;
};

// Puts the closed temporary file in the target's place. Returns 0 or the system's error; on an
// error the target is as it was.
int32_t PutInPlace(const std::string& temporary, const std::string& path, bool target_exists) {
  const std::wstring from = WidePath(temporary);
  const std::wstring to = WidePath(path);
  if (!target_exists) {
    if (::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH)) return 0;
    const int32_t error = LastError();
    // A file of that name came meanwhile: it is replaced as any other.
    if (error != ERROR_ALREADY_EXISTS && error != ERROR_FILE_EXISTS) return error;
  }
  if (::ReplaceFileW(to.c_str(), from.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr,
                     nullptr)) {
    return 0;
  }
  const int32_t error = LastError();
  // The replaced file was moved aside but the new one not moved in: the target's name is free,
  // and the new file takes it now.
  if (error == ERROR_UNABLE_TO_MOVE_REPLACEMENT_2 &&
      ::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH)) {
    return 0;
  }
  return error;
}

// The code the user sees for a target that could not be replaced. ReplaceFileW says only that
// the replaced file could not be removed; the reason is that it is read-only, in use or not
// the user's to change, which the program reports as the access it was denied.
int32_t ReplaceFailureCode(int32_t error) {
  return error == ERROR_UNABLE_TO_REMOVE_REPLACED ? io_code::kAccessDenied : error;
}

}  // namespace

bool ReplaceFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes,
                           IoResult& io, SaveTemporary /*kind*/) {
  // A device or pipe is never opened, not even for the temporary file beside it.
  if (NamesDevice(path)) {
    io.Set(io_code::kAccessDenied);
    return false;
  }
  const bool target_exists = TargetExists(path);
  RemoveLeftoverTemporaries(path);
  for (int round = 0; round < kSaveRounds; ++round) {
    Temporary file;
    if (const int32_t error = file.Create(path); error != 0) {
      io.Set(error);
      return false;
    }
    if (!file.WriteFlushAndClose(bytes, path, io)) return false;
    const int32_t error = PutInPlace(file.Name(), path, target_exists);
    if (error == 0) {
      file.Forget();
      return true;
    }
    if (file.StillThere()) {
      io.Set(ReplaceFailureCode(error));
      return false;
    }
    // Another save removed the file as a leftover once it was closed: write it again.
    file.Forget();
  }
  io.Set(ERROR_FILE_NOT_FOUND);
  return false;
}

}  // namespace quorvane::platform
