#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/io_result.h"

namespace quorvane::platform {

class KnownLeftovers;

// Where the bytes wait until they take the target's name.
enum class SaveTemporary {
  // On Linux, a file without a name (O_TMPFILE) that vanishes if the process dies; on file
  // systems without such files, and on other systems, a named one as below. It gets a
  // temporary name only when a file of the target's name exists, just before it is renamed
  // over it.
  kUnnamedWherePossible,
  // A new file under an unpredictable name "<target>.saving-XXXXXX" (platform/
  // save_temporary_name.h says how a name too long for that ending is shortened).
  kNamed,
};

// Replaces the file at `path` with `bytes` so that it is either the old file or the whole
// new one: the bytes go to a temporary file in the same folder, are flushed to disk, and only
// then take the target's name. The new file keeps what the system keeps for a file beside its
// bytes: on POSIX systems the mode and group of the file it replaces, after which the folder
// is flushed; on Windows its attributes and security, the name having been written through.
//
// A temporary file that has a name is held by its writer for as long as it is written (a
// flock on POSIX systems, an open handle that does not share deletion on Windows). One left
// behind by a writer that died before the rename is removed by the next save of the same
// target, which removes only the regular files of that exact name pattern that no live writer
// holds, and never follows a link.
//
// True means the data are flushed and the name is in place (and, on POSIX systems, the folder
// is flushed). A link or anything else than a regular file at `path` is left alone and raises
// ENotRegularFile. A folder that cannot be flushed once the new file is in place raises
// ENotDurable. The steps are the same on every system; platform/files/save_steps.h holds what each
// system does its own way. On other failures the code is set in `io`, any earlier file of that name
// is left as it was, no temporary file remains, and false is returned.
//
// `known`, when given, is what the run's earlier saves learnt of their folders' leftovers
// (platform/files/known_leftovers.h): the target's folder is then listed only once a run.
// `turn`, when given, orders the moment the new file takes the target's name among saves that
// run side by side (below).
class PlacingTurn;
bool ReplaceFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes,
                           IoResult& io, SaveTemporary kind = SaveTemporary::kUnnamedWherePossible,
                           KnownLeftovers* known = nullptr, PlacingTurn* turn = nullptr);

// Saves that run side by side put their files in place in the order they were begun, so that
// of two saves of one file (under one name or two) the later one's bytes are what stays, as
// when one save follows the other. A save waits for its turn before it first puts its file in
// place, and passes it on once it has, or when it ends without having done so; its folder is
// flushed after that, beside the next save's.
class PlacingTurn {
 public:
  virtual ~PlacingTurn() = default;
  // Returns when every save begun before this one has passed its turn on.
  virtual void Wait() = 0;
  // Passes the turn on to the next save; waits for it first where it has not.
  virtual void Pass() = 0;
};

}  // namespace quorvane::platform
