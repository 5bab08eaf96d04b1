#include "platform/atomic_file.h"

#include <windows.h>

#include <aclapi.h>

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

// A save writes a new file under a temporary name in the target's folder, flushes it, gives it
// what the file it replaces had beside its bytes (its attributes and its access control list)
// and then renames it over the target in one step, written through. ReplaceFileW would carry
// more over, but it is not one step everywhere: Wine moves the old file aside before it moves
// the new one in, so for a moment there would be no file of the target's name at all, and it
// leaves a file of its own behind when it fails.
//
// Until the rename the writer holds the temporary file open without sharing deletion, which is
// what tells a live writer's file from one that a crash left behind: the system refuses to
// delete the first.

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

// What the new file takes over from the one it replaces.
struct Target {
  bool exists = false;
  DWORD attributes = 0;
  // The access control list, when the file has one of its own to keep.
  PACL dacl = nullptr;
  bool dacl_protected = false;
  PSECURITY_DESCRIPTOR descriptor = nullptr;  // owns `dacl`

  Target() = default;
  Target(const Target&) = delete;
  Target& operator=(const Target&) = delete;
  ~Target() {
    if (descriptor != nullptr) ::LocalFree(descriptor);
  }
};

// The attributes a new file can be given as it is made; read-only is refused beforehand.
constexpr DWORD kKeptAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                  FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

// Looks at the file of the target's name, if there is one, and says whether it can be replaced:
// 0, or the code of the failure. A folder, a reparse point (a link or junction) or a device
// is left alone. A read-only file is not replaced (5), nor one that another program has open
// (32): the rename would fail on it, or, on some systems, go through a read-only file.
int32_t InspectTarget(const std::string& path, Target& target) {
  const std::wstring wide = WidePath(path);
  const DWORD attributes = ::GetFileAttributesW(wide.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return 0;  // creating reports any trouble
  if ((attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0) {
    throw ENotRegularFile(NativePathToUtf8(path));
  }
  if ((attributes & FILE_ATTRIBUTE_READONLY) != 0) return io_code::kAccessDenied;
  // Deletion is what the rename does to the old file; asking for it now finds a program that
  // holds the file without sharing it.
  const OwnedDescriptor file(reinterpret_cast<OwnedDescriptor::Native>(::CreateFileW(
      wide.c_str(), DELETE | READ_CONTROL, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
      nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr)));
  if (!file.IsOpen()) return LastError();
  target.exists = true;
  target.attributes = attributes & kKeptAttributes;
  // A file system without access control lists (FAT) has nothing to keep.
  if (::GetSecurityInfo(Handle(file), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr,
                        &target.dacl, nullptr, &target.descriptor) == ERROR_SUCCESS) {
    SECURITY_DESCRIPTOR_CONTROL control = 0;
    DWORD revision = 0;
    if (::GetSecurityDescriptorControl(target.descriptor, &control, &revision)) {
      target.dacl_protected = (control & SE_DACL_PROTECTED) != 0;
    }
  }
  return 0;
}

// A private file stays private: the new file gets the attributes and the access control list
// of the one it replaces. Returns 0 or the system's error.
int32_t KeepWhatTheTargetHad(HANDLE file, const Target& target) {
  if (!target.exists) return 0;
  if (target.dacl != nullptr) {
    const SECURITY_INFORMATION what =
        DACL_SECURITY_INFORMATION | (target.dacl_protected ? PROTECTED_DACL_SECURITY_INFORMATION
                                                           : UNPROTECTED_DACL_SECURITY_INFORMATION);
    if (const DWORD error =
            ::SetSecurityInfo(file, SE_FILE_OBJECT, what, nullptr, nullptr, target.dacl, nullptr);
        error != ERROR_SUCCESS) {
      return static_cast<int32_t>(error);
    }
  }
  FILE_BASIC_INFO basic{};  // times of 0 stay as they are
  basic.FileAttributes = target.attributes != 0 ? target.attributes : FILE_ATTRIBUTE_NORMAL;
  if (!::SetFileInformationByHandle(file, FileBasicInfo, &basic, sizeof basic)) return LastError();
  return 0;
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
      file_.Reset(reinterpret_cast<OwnedDescriptor::Native>(::CreateFileW(
          WidePath(name).c_str(), GENERIC_WRITE | WRITE_DAC, FILE_SHARE_READ, nullptr, CREATE_NEW,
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

  // Writes the bytes, flushes them to disk, gives the file what the target had and closes it;
  // the pending code on failure.
  bool WriteFlushAndClose(std::span<const std::uint8_t> bytes, const Target& target,
                          const std::string& path, IoResult& io) {
    if (const int32_t error = KeepWhatTheTargetHad(Handle(file_), target); error != 0) {
      io.Set(error);
      return false;
    }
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

// Puts the closed temporary file in the target's place in one step, written through. Returns 0
// or the system's error; on an error the target is as it was.
int32_t PutInPlace(const std::string& temporary, const std::string& path) {
  if (::MoveFileExW(WidePath(temporary).c_str(), WidePath(path).c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    return 0;
  }
  return LastError();
}

}  // namespace

bool ReplaceFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes,
                           IoResult& io, SaveTemporary /*kind*/) {
  // A device or pipe is never opened, not even for the temporary file beside it.
  if (NamesDevice(path)) {
    io.Set(io_code::kAccessDenied);
    return false;
  }
  Target target;
  if (const int32_t error = InspectTarget(path, target); error != 0) {
    io.Set(error);
    return false;
  }
  RemoveLeftoverTemporaries(path);
  for (int round = 0; round < kSaveRounds; ++round) {
    Temporary file;
    if (const int32_t error = file.Create(path); error != 0) {
      io.Set(error);
      return false;
    }
    if (!file.WriteFlushAndClose(bytes, target, path, io)) return false;
    const int32_t error = PutInPlace(file.Name(), path);
    if (error == 0) {
      file.Forget();
      return true;
    }
    if (file.StillThere()) {
      io.Set(error);
      return false;
    }
    // Another save removed the file as a leftover once it was closed: write it again.
    file.Forget();
  }
  io.Set(ERROR_FILE_NOT_FOUND);
  return false;
}

}  // namespace quorvane::platform
