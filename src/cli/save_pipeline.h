#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "platform/files/atomic_file.h"

namespace quorvane::cli {

// The saves of a batch, written and made durable (flushed, renamed, the folder flushed) by
// threads of their own while the next file is converted: the flushes wait for the disk, the
// conversion does not need it. Several saves run side by side, since a disk takes several
// flushes at a time; they put their files in place in the order they were handed over
// (platform/files/atomic_file.h), so that a file saved twice keeps the later bytes. Each save works
// on a copy of the record, because the next conversion overwrites the process-wide one and keeps
// what it does not overwrite.
//
// A save's report (its confirmation or its error, its counts and its JSON line) is made on
// the batch's own thread, once the save is done, and in the order the saves were handed
// over; whoever writes anything else first has every waiting save reported (Finish), so that
// the output is the same as if each file had been saved before the next began. A save that
// is handed over is always finished, also when the batch is stopped: a stop request lets the
// saves that were written end and be reported before the summary.
class SavePipeline {
 public:
  // How many saves may wait for the disk while conversions go on. One is enough while the
  // disk keeps up with the conversions; a few more ride out a slow flush (a busy disk, a
  // network file system). Each holds a copy of the record.
  static constexpr std::size_t kMostWaitingSaves = 4;
  // How many saves run at once.
  static constexpr std::size_t kSavingThreads = 3;

  // No error, or the text of the one that ended the save.
  using Outcome = std::optional<std::string>;
  using Report = std::function<void(const Outcome& error)>;
  // Saves `record` at `target`, raising the save's error; `turn`, when given, orders the moment
  // its file takes the target's name.
  using Save = std::function<void(std::span<const std::uint8_t> record, const std::string& target,
                                  platform::PlacingTurn* turn)>;

  explicit SavePipeline(Save save);
  // Finishes the saves handed over; their reports are not made.
  ~SavePipeline();
  SavePipeline(const SavePipeline&) = delete;
  SavePipeline& operator=(const SavePipeline&) = delete;

  // Hands over a save of a copy of `record` at `target`. When as many saves wait as are
  // worth their memory, the oldest is waited for and reported first.
  void Submit(std::span<const std::uint8_t> record, std::string target, Report report);
  // Saves `record` on this thread, after every save handed over has been reported: for the
  // last file of a batch, which has nothing to overlap with and needs no copy.
  void SaveNow(std::span<const std::uint8_t> record, const std::string& target,
               const Report& report);
  // Reports the saves that are done, in order, without waiting for the others.
  void ReportDone();
  // Waits for every save handed over and reports each.
  void Finish();

 private:
  struct Job {
    std::vector<std::uint8_t> record;
    std::string target;
    Report report;
    Outcome outcome;
    std::uint64_t number = 0;  // in the order of handing over
    bool started = false;
    bool done = false;
  };
  class Turn;

  Outcome Run(std::span<const std::uint8_t> record, const std::string& target,
              platform::PlacingTurn* turn) const;
  void Work();
  // The oldest save that no thread has taken up, if any.
  Job* NextToStart();
  // Reports the saves at the front that are done; with `wait`, waits for each first.
  void ReportFront(bool wait);

  Save save_;
  std::mutex mutex_;
  std::condition_variable changed_;
  // The saves handed over and not yet reported, oldest first; the threads take them up in turn.
  std::deque<Job> jobs_;
  std::uint64_t next_number_ = 0;
  std::uint64_t placing_ = 0;  // the number of the save whose turn it is to put its file in place
  bool ending_ = false;
  // Copies whose save was reported, kept for the next ones.
  std::vector<std::vector<std::uint8_t>> spare_;
  std::vector<std::thread> workers_;
};

}  // namespace quorvane::cli
