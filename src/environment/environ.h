#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "environment/environment_block.h"
#include "environment/persistent.h"
#include "environment/string_list.h"

namespace quorvane::environment {

// A copy of a set of environment variables, read from and written to environment blocks.
//
// An environment block is a run of 8-bit texts in the ANSI code page, each ended by a zero
// byte, the whole ended by one more zero byte. A text reads name "=" value; the first "="
// splits it, a text without "=" is a name with an empty value, and a text beginning with
// "=" is skipped. Names may repeat; nothing is trimmed or changed in case.
//
// Between operations the block size is 1 plus, over all entries, the lengths of name and
// value plus 2 (the "=" and the zero byte), so that GetBlock allocates once, at the exact
// size. The modified flag records a change made through the snapshot's own editing
// operations (Assign, Delete, SetValueAt); it is never lowered.
class TEnvironment : public TPersistent {
 public:
  // An empty snapshot (block size 1).
  TEnvironment();
  // A snapshot of `block`, which may be null (no entries); nothing of it is kept.
  explicit TEnvironment(const char* block);
  ~TEnvironment() override;

  static std::unique_ptr<TEnvironment> Create() { return std::make_unique<TEnvironment>(); }
  static std::unique_ptr<TEnvironment> CreateFromBlock(const char* block) {
    return std::make_unique<TEnvironment>(block);
  }

  std::string_view ClassName() const override { return "TEnvironment"; }

  // Copies the entries of another snapshot (or of a class derived from it); any other
  // source, or none, raises EConvertError and leaves this snapshot as it was.
  void Assign(const TPersistent* source) override;

  // Releases every value; the names stay, each without a value. Only the destructor needs
  // this; a block built afterwards writes such entries as "name=".
  virtual void ClearValues();

  // Replaces the whole contents with the entries of `block` (null gives no entries). The
  // modified flag stays as it was.
  virtual void SetBlock(const char* block);

  // A new block of exactly BlockSize() bytes from the process heap, owned by the caller
  // (FreeEnvironmentBlock). Raises EOutOfMemory when the heap refuses.
  virtual char* GetBlock() const;

  // Removes entry `index`; an index out of range does nothing. On the process-wide
  // Environment the variable is removed from the process's environment as well.
  virtual void Delete(int32_t index);

  int32_t Count() const { return FList.Count(); }
  // The texts in which the snapshot reads names outside ASCII.
  const platform::TextEncoding& Encoding() const { return FList.Encoding(); }

  // The value of the first entry whose name matches, ignoring letter case; "" if none.
  std::string GetValue(std::string_view name) const;
  // The same, but nothing when no entry matches, so that a name set to the empty text can
  // be told from a name that is not set.
  std::optional<std::string> FindValue(std::string_view name) const;

  // Entry access raises EStringListError for an index outside 0 to Count() - 1.
  std::optional<std::string> ValueAt(int32_t index) const;
  // `value` must not hold a zero byte: a block cannot carry one. A value that would take
  // the block beyond the size a block can have raises EOutOfMemory and changes nothing.
  void SetValueAt(int32_t index, std::string value);

  bool Modified() const { return FModified; }
  int32_t BlockSize() const { return FBlockSize; }

 private:
  void AddToBlockSize(int64_t bytes);

  bool FModified = false;
  TStringList FList;
  int32_t FBlockSize = 1;
};

// The process's environment as it was when the program started; null before EnvironStartup
// and after EnvironShutdown.
extern TEnvironment* Environment;

// Takes the snapshot; call it before any window exists. Later calls keep the first
// snapshot. The snapshot is released at program end even without EnvironShutdown.
void EnvironStartup();

// Releases the snapshot; does nothing when there is none.
void EnvironShutdown();

}  // namespace quorvane::environment
