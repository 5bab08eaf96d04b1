// The saves of a batch side by side: their files take their names in the order the saves were
// handed over, and every save is reported in that order, whatever its threads meet.
#include "cli/save_pipeline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace quorvane::cli {
namespace {

// Records where each save puts its file in place, and lets a save hold back until another
// has begun.
class PlacingLog {
 public:
  void Begun(const std::string& target) {
    const std::lock_guard lock(mutex_);
    begun_.push_back(target);
    changed_.notify_all();
  }
  void WaitUntilBegun(const std::string& target) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock,
                  [&] { return std::find(begun_.begin(), begun_.end(), target) != begun_.end(); });
  }
  void Placed(const std::string& target) {
    const std::lock_guard lock(mutex_);
    placed_.push_back(target);
  }
  std::vector<std::string> placed() {
    const std::lock_guard lock(mutex_);
    return placed_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::string> begun_;
  std::vector<std::string> placed_;
};

const std::vector<std::uint8_t> kRecord(16, 7);

TEST(SavePipeline, FilesTakeTheirNamesInTheOrderTheSavesWereHandedOver) {
  PlacingLog log;
  std::vector<std::string> reported;
  {
    SavePipeline saves([&log](std::span<const std::uint8_t>, const std::string& target,
                              platform::PlacingTurn* turn) {
      log.Begun(target);
      // The first save is still writing when the second one is ready to place its file.
      if (target == "first") log.WaitUntilBegun("second");
      turn->Wait();
      log.Placed(target);
      turn->Pass();
    });
    for (const char* target : {"first", "second", "third"}) {
      saves.Submit(kRecord, target, [&reported, target](const SavePipeline::Outcome& error) {
        reported.push_back(std::string(target) + (error ? ": " + *error : ""));
      });
    }
    saves.Finish();
  }
  EXPECT_EQ(log.placed(), (std::vector<std::string>{"first", "second", "third"}));
  EXPECT_EQ(reported, (std::vector<std::string>{"first", "second", "third"}));
}

// A save that fails before its file is in place, without a word about its turn, does not
// hold the others up; its error is its report.
TEST(SavePipeline, ASaveThatFailsEarlyPassesItsTurnOn) {
  PlacingLog log;
  std::vector<std::string> reported;
  {
    SavePipeline saves([&log](std::span<const std::uint8_t>, const std::string& target,
                              platform::PlacingTurn* turn) {
      if (target == "fails") throw std::runtime_error("no room");
      turn->Wait();
      log.Placed(target);
      turn->Pass();
    });
    for (const char* target : {"fails", "after", "last"}) {
      saves.Submit(kRecord, target, [&reported, target](const SavePipeline::Outcome& error) {
        reported.push_back(std::string(target) + (error ? ": " + *error : ""));
      });
    }
    saves.Finish();
  }
  EXPECT_EQ(log.placed(), (std::vector<std::string>{"after", "last"}));
  EXPECT_EQ(reported, (std::vector<std::string>{"fails: no room", "after", "last"}));
}

}  // namespace
}  // namespace quorvane::cli
