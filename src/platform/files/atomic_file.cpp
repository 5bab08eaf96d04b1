#include "platform/files/atomic_file.h"

#include <system_error>
#include <thread>
#include <utility>

#include "platform/files/save_steps.h"
#include "platform/io_result.h"

namespace quorvane::platform {
namespace {

// How often a save starts again with a new temporary file: once when an unnamed file cannot
// be given a name, and when another save of the same target took the file for a leftover in
// the moment it was not held.
constexpr int kSaveRounds = 3;

bool Failed(int32_t code, IoResult& io) {
  if (code == 0) return false;
  io.Set(code);
  return true;
}

// Runs the save's removal of leftovers on a thread of its own until it is destroyed, or right
// away where no thread can be started. The steps take care of a save that meets another
// save's temporary file at any moment, so the order of the two does not matter.
class LeftoversRemoval {
 public:
  LeftoversRemoval(SaveSteps& save, KnownLeftovers* known) {
    try {
      search_ = std::jthread([&save, known] { RemoveQuietly(save, known); });
    } catch (const std::system_error&) {
      RemoveQuietly(save, known);
    }
  }

 private:
  // Housekeeping only: nothing that goes wrong in it is the save's failure.
  static void RemoveQuietly(SaveSteps& save, KnownLeftovers* known) noexcept {
    try {
      save.RemoveLeftovers(known);
    } catch (...) {
    }
  }

  std::jthread search_;
};

// A save's turn, passed on whichever way the save ends.
class HeldTurn {
 public:
  explicit HeldTurn(PlacingTurn* turn) : turn_(turn) {}
  ~HeldTurn() { Pass(); }
  HeldTurn(const HeldTurn&) = delete;
  HeldTurn& operator=(const HeldTurn&) = delete;

  void Wait() {
    if (turn_ != nullptr && !waited_) turn_->Wait();
    waited_ = true;
  }
  void Pass() {
    if (turn_ != nullptr) std::exchange(turn_, nullptr)->Pass();
  }

 private:
  PlacingTurn* turn_;
  bool waited_ = false;
};

}  // namespace

bool ReplaceFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes,
                           IoResult& io, SaveTemporary kind, KnownLeftovers* known,
                           PlacingTurn* turn) {
  HeldTurn held(turn);
  SaveSteps save(path);
  if (Failed(save.InspectTarget(), io) || Failed(save.OpenFolder(), io)) return false;
  // The folder is searched for leftovers while the new file is written and flushed, which
  // waits for the disk; the search ends before the save does.
  const LeftoversRemoval removal(save, known);
  bool unnamed = kind == SaveTemporary::kUnnamedWherePossible;
  for (int round = 0; round < kSaveRounds; ++round) {
    if (Failed(save.CreateTemporary(unnamed), io) || Failed(save.TakeOverAttributes(), io) ||
        Failed(save.Write(bytes), io) || Failed(save.Flush(), io)) {
      return false;
    }
    int32_t code = 0;
    held.Wait();
    switch (save.PutInPlace(code)) {
      case SaveSteps::Placed::kInPlace:
        held.Pass();
        save.FlushFolder();
        return true;
      case SaveSteps::Placed::kFailed:
        io.Set(code);
        return false;
      case SaveSteps::Placed::kNeedsName:
        unnamed = false;
        break;
      case SaveSteps::Placed::kLost:
        break;
    }
  }
  io.Set(io_code::kFileNotFound);
  return false;
}

}  // namespace quorvane::platform
