#include "platform/files/atomic_file.h"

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

}  // namespace

bool ReplaceFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes,
                           IoResult& io, SaveTemporary kind) {
  SaveSteps save(path);
  if (Failed(save.InspectTarget(), io) || Failed(save.OpenFolder(), io)) return false;
  save.RemoveLeftovers();
  bool unnamed = kind == SaveTemporary::kUnnamedWherePossible;
  for (int round = 0; round < kSaveRounds; ++round) {
    if (Failed(save.CreateTemporary(unnamed), io) || Failed(save.TakeOverAttributes(), io) ||
        Failed(save.Write(bytes), io) || Failed(save.Flush(), io)) {
      return false;
    }
    int32_t code = 0;
    switch (save.PutInPlace(code)) {
      case SaveSteps::Placed::kInPlace:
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
