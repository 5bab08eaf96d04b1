#include "platform/files/save_steps.h"

#include <windows.h>

#include <aclapi.h>

#include <random>
#include <utility>
#include <vector>

#include "platform/errors.h"
#include "platform/files/descriptor_io.h"
#include "platform/files/known_leftovers.h"
#include "platform/files/path_parts.h"
#include "platform/files/save_temporary_name.h"
#include "platform/files/win32/plain_disk_file.h"
#include "platform/io_result.h"
#include "platform/locale/text_encoding.h"
#include "platform/os_error.h"
#include "platform/win32/wide_path.h"

// A save writes a new file under a temporary name in the target's folder, flushes it, gives it
// what the file it replaces had beside its bytes (its attributes and its access control list),
// closes it and then renames it over the target in one step, written through
// (MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH), which leaves no folder to flush
// afterwards. ReplaceFileW would carry more over, but it is not one step everywhere: Wine
// moves the old file aside before it moves the new one in, so for a moment there would be no
// file of the target's name at all, and it drops attributes and leaves a file of its own
// behind when it fails.
//
// Until it is closed the writer holds the temporary file open without sharing deletion, which
// is what tells a live writer's file from one that a crash left behind: the system refuses to
// delete the first. Between the close and the rename another save may take the file for a
// leftover; the save then writes it again.

namespace quorvane::platform {
namespace {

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

// The attributes a new file can be given as it is made; read-only is refused beforehand.
constexpr DWORD kKeptAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                  FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

}  // namespace

struct SaveSteps::State {
  std::string path;
  // What the new file takes over from the one it replaces.
  bool target_exists = false;
  DWORD attributes = 0;
  // The access control list, when the file has one of its own to keep.
  PACL dacl = nullptr;
  bool dacl_protected = false;
  PSECURITY_DESCRIPTOR descriptor = nullptr;  // owns `dacl`
  // The temporary file, and its name until it takes the target's or is gone.
  OwnedDescriptor file;
  std::string name;

  ~State() {
    if (descriptor != nullptr) ::LocalFree(descriptor);
  }

  void DropTemporary() {
    file.Reset(OwnedDescriptor::kNone);
    if (!name.empty()) ::DeleteFileW(WidePath(name).c_str());
    name.clear();
  }
};

SaveSteps::SaveSteps(const std::string& path) : state_(std::make_unique<State>()) {
  state_->path = path;
}

SaveSteps::~SaveSteps() {
  state_->DropTemporary();
}

// A device or pipe is never opened, not even for the temporary file beside it. A folder, a
// reparse point (a link or junction) or a device is left alone. A read-only file is not
// replaced (5), nor one that another program has open (32): the rename would fail on it, or,
// on some systems, go through a read-only file.
int32_t SaveSteps::InspectTarget() {
  if (NamesDevice(state_->path)) return io_code::kAccessDenied;
  const std::wstring wide = WidePath(state_->path);
  const DWORD attributes = ::GetFileAttributesW(wide.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return 0;  // creating reports any trouble
  if ((attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0) {
    throw ENotRegularFile(NativePathToUtf8(state_->path));
  }
  if ((attributes & FILE_ATTRIBUTE_READONLY) != 0) return io_code::kAccessDenied;
  // Deletion is what the rename does to the old file; asking for it now finds a program that
  // holds the file without sharing it.
  const OwnedDescriptor file(reinterpret_cast<OwnedDescriptor::Native>(::CreateFileW(
      wide.c_str(), DELETE | READ_CONTROL, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
      nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr)));
  if (!file.IsOpen()) return LastError();
  state_->target_exists = true;
  state_->attributes = attributes & kKeptAttributes;
  // A file system without access control lists (FAT) has nothing to keep.
  if (::GetSecurityInfo(Handle(file), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr,
                        &state_->dacl, nullptr, &state_->descriptor) == ERROR_SUCCESS) {
    SECURITY_DESCRIPTOR_CONTROL control = 0;
    DWORD revision = 0;
    if (::GetSecurityDescriptorControl(state_->descriptor, &control, &revision)) {
      state_->dacl_protected = (control & SE_DACL_PROTECTED) != 0;
    }
  }
  return 0;
}

// The rename is written through: there is no folder to open for a flush.
int32_t SaveSteps::OpenFolder() {
  return 0;
}

namespace {

// The plain files (no folder, no reparse point) that the search `pattern` finds and whose
// names pass `wanted`.
template <typename Wanted>
std::vector<std::string> PlainFilesFound(const std::string& pattern, const Wanted& wanted) {
  std::vector<std::string> names;
  WIN32_FIND_DATAW found{};
  const HANDLE search = ::FindFirstFileExW(WidePath(pattern).c_str(), FindExInfoBasic, &found,
                                           FindExSearchNameMatch, nullptr, 0);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    std::string name = NarrowPath(found.cFileName);
    const bool plain =
        (found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) == 0;
    if (plain && wanted(name)) names.push_back(std::move(name));
  } while (::FindNextFileW(search, &found));
  ::FindClose(search);
  return names;
}

}  // namespace

// The system refuses to delete a file that its writer has open. A link or folder of a
// leftover's name is not touched.
void SaveSteps::RemoveLeftovers(KnownLeftovers* known) {
  const std::string target_name = SplitPath(state_->path).name;
  const std::string prefix = TemporaryNamePrefixFor(state_->path);
  const std::string folder = prefix.substr(0, prefix.size() - SplitPath(prefix).name.size());
  const std::vector<std::string> leftovers =
      known != nullptr
          ? known->TakeFor(folder, target_name,
                           [&folder] {
                             return PlainFilesFound(folder + "*", [](const std::string& name) {
                               return TargetNameOfTemporary(name).has_value();
                             });
                           })
          : PlainFilesFound(prefix + "*", [&target_name](const std::string& name) {
              return IsTemporaryNameOf(name, target_name);
            });
  for (const std::string& name : leftovers) ::DeleteFileW(WidePath(folder + name).c_str());
}

// A new file under a fresh unpredictable name next to the target; CREATE_NEW makes sure it is
// a new file and not something planted at that name. There are no unnamed files here.
int32_t SaveSteps::CreateTemporary(bool /*unnamed*/) {
  state_->DropTemporary();
  for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
    std::string name = TemporaryName(state_->path);
    // Shared for reading only: while it is open, no other save can delete it.
    state_->file.Reset(reinterpret_cast<OwnedDescriptor::Native>(
        ::CreateFileW(WidePath(name).c_str(), GENERIC_WRITE | WRITE_DAC, FILE_SHARE_READ, nullptr,
                      CREATE_NEW, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr)));
    if (!state_->file.IsOpen()) {
      const int32_t error = LastError();
      if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS) continue;
      return error;
    }
    state_->name = std::move(name);
    if (!IsPlainDiskFile(Handle(state_->file), true)) return io_code::kAccessDenied;
    return 0;
  }
  return ERROR_FILE_EXISTS;
}

// A private file stays private: the new file gets the attributes and the access control list
// of the one it replaces.
int32_t SaveSteps::TakeOverAttributes() {
  if (!state_->target_exists) return 0;
  const HANDLE file = Handle(state_->file);
  if (state_->dacl != nullptr) {
    const SECURITY_INFORMATION what =
        DACL_SECURITY_INFORMATION |
        (state_->dacl_protected ? PROTECTED_DACL_SECURITY_INFORMATION
                                : UNPROTECTED_DACL_SECURITY_INFORMATION);
    if (const DWORD error =
            ::SetSecurityInfo(file, SE_FILE_OBJECT, what, nullptr, nullptr, state_->dacl, nullptr);
        error != ERROR_SUCCESS) {
      return static_cast<int32_t>(error);
    }
  }
  FILE_BASIC_INFO basic{};  // times of 0 stay as they are
  basic.FileAttributes = state_->attributes != 0 ? state_->attributes : FILE_ATTRIBUTE_NORMAL;
  if (!::SetFileInformationByHandle(file, FileBasicInfo, &basic, sizeof basic)) return LastError();
  return 0;
}

int32_t SaveSteps::Write(std::span<const std::uint8_t> bytes) {
  const Transfer written = WriteFully(state_->file, bytes);
  return written.error == 0 ? 0 : WriteFailureCode(written.error, state_->path);
}

int32_t SaveSteps::Flush() {
  if (!::FlushFileBuffers(Handle(state_->file))) return WriteFailureCode(LastError(), state_->path);
  return 0;
}

// The file is closed first: a file open for writing cannot be renamed over another.
SaveSteps::Placed SaveSteps::PutInPlace(int32_t& code) {
  if (const int error = state_->file.Close(); error != 0) {
    code = WriteFailureCode(error, state_->path);
    return Placed::kFailed;
  }
  if (::MoveFileExW(WidePath(state_->name).c_str(), WidePath(state_->path).c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    state_->name.clear();
    return Placed::kInPlace;
  }
  code = LastError();
  if (::GetFileAttributesW(WidePath(state_->name).c_str()) != INVALID_FILE_ATTRIBUTES) {
    return Placed::kFailed;
  }
  // Another save removed the file as a leftover once it was closed.
  state_->name.clear();
  return Placed::kLost;
}

// MOVEFILE_WRITE_THROUGH returns once the new name is on disk.
void SaveSteps::FlushFolder() {}

}  // namespace quorvane::platform
