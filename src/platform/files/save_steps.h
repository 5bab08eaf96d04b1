#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace quorvane::platform {

class KnownLeftovers;

// The steps of one save that each system takes in its own way; platform/atomic_file.cpp puts
// them in order, the same on every system. Codes are the program's I/O codes (Windows error
// numbers), 0 for success.
class SaveSteps {
 public:
  // A save to `path`, whose folder is the temporary file's folder too.
  explicit SaveSteps(const std::string& path);
  // A temporary file that has not taken the target's name is removed.
  ~SaveSteps();
  SaveSteps(const SaveSteps&) = delete;
  SaveSteps& operator=(const SaveSteps&) = delete;

  // Looks at the file of the target's name, if there is one, and keeps what the new file
  // takes over from it. Raises ENotRegularFile for a link, folder, pipe or device.
  int32_t InspectTarget();
  // Opens the target's folder for its flush at the end, so that a folder that cannot be
  // flushed fails the save before anything is written.
  int32_t OpenFolder();
  // Removes the temporary files that crashed saves of this target left behind and that no
  // live writer holds. What cannot be removed stays for a later save. With `known`, the
  // folder is listed only if no save of the run has listed it yet.
  void RemoveLeftovers(KnownLeftovers* known);
  // A new temporary file in the target's folder, held by this writer for as long as it has a
  // name. `unnamed` asks for a file without a name where the system has such files.
  int32_t CreateTemporary(bool unnamed);
  // Gives the temporary file what the target had beside its bytes (ownership, mode,
  // attributes, access control list).
  int32_t TakeOverAttributes();
  int32_t Write(std::span<const std::uint8_t> bytes);
  // Flushes the temporary file's data to disk.
  int32_t Flush();

  enum class Placed {
    kInPlace,
    // Another save took the temporary file for a leftover and removed it: write it again.
    kLost,
    // An unnamed file that cannot be given a name here: write it again, named.
    kNeedsName,
    kFailed,
  };
  // Puts the temporary file in the target's place in one step; with kFailed, `code` says why
  // and the target is as it was.
  Placed PutInPlace(int32_t& code);
  // Makes the new name durable. Raises ENotDurable when the folder cannot be flushed.
  void FlushFolder();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace quorvane::platform
