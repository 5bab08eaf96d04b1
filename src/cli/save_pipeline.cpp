#include "cli/save_pipeline.h"

#include <exception>
#include <system_error>
#include <utility>

#include "platform/errors.h"
#include "platform/exception.h"

namespace quorvane::cli {

// The turn of the save numbered `number` to put its file in place: it comes once every save
// handed over before it has passed its own on.
class SavePipeline::Turn : public platform::PlacingTurn {
 public:
  Turn(SavePipeline& pipeline, std::uint64_t number) : pipeline_(pipeline), number_(number) {}

  void Wait() override {
    std::unique_lock lock(pipeline_.mutex_);
    pipeline_.changed_.wait(lock, [this] { return pipeline_.placing_ == number_; });
  }

  void Pass() override {
    if (passed_) return;
    Wait();
    {
      const std::lock_guard lock(pipeline_.mutex_);
      pipeline_.placing_ = number_ + 1;
    }
    passed_ = true;
    pipeline_.changed_.notify_all();
  }

 private:
  SavePipeline& pipeline_;
  std::uint64_t number_;
  bool passed_ = false;
};

SavePipeline::SavePipeline(Save save) : save_(std::move(save)) {}

SavePipeline::~SavePipeline() {
  {
    const std::lock_guard lock(mutex_);
    ending_ = true;
  }
  changed_.notify_all();
  for (std::thread& worker : workers_) worker.join();
}

SavePipeline::Outcome SavePipeline::Run(std::span<const std::uint8_t> record,
                                        const std::string& target,
                                        platform::PlacingTurn* turn) const {
  try {
    save_(record, target, turn);
    return std::nullopt;
  } catch (const EInOutError& raised) {
    // A bare "I/O error N" tells a user nothing: the system's reason follows it.
    return RaisedIoErrorTextWithReason(raised.Code());
  } catch (const Exception& raised) {
    return raised.Message();
  } catch (const std::exception& raised) {
    return std::string(raised.what());
  }
}

void SavePipeline::Submit(std::span<const std::uint8_t> record, std::string target, Report report) {
  {
    std::unique_lock lock(mutex_);
    if (jobs_.size() >= kMostWaitingSaves) {
      changed_.wait(lock, [this] { return jobs_.front().done; });
    }
  }
  ReportDone();
  std::vector<std::uint8_t> copy;
  {
    const std::lock_guard lock(mutex_);
    if (!spare_.empty()) {
      copy = std::move(spare_.back());
      spare_.pop_back();
    }
  }
  copy.assign(record.begin(), record.end());
  std::size_t waiting = 0;
  {
    const std::lock_guard lock(mutex_);
    Job job;
    job.record = std::move(copy);
    job.target = std::move(target);
    job.report = std::move(report);
    job.number = next_number_++;
    jobs_.push_back(std::move(job));
    for (const Job& each : jobs_) waiting += each.started ? 0 : 1;
  }
  changed_.notify_all();
  // A thread more while saves wait for one, up to the bound; the first one is needed.
  if (workers_.size() < kSavingThreads && waiting > 0) {
    try {
      workers_.emplace_back([this] { Work(); });
    } catch (const std::system_error&) {
      if (workers_.empty()) throw;
    }
  }
}

void SavePipeline::SaveNow(std::span<const std::uint8_t> record, const std::string& target,
                           const Report& report) {
  Finish();
  report(Run(record, target, nullptr));
}

void SavePipeline::ReportDone() {
  ReportFront(false);
}

void SavePipeline::Finish() {
  ReportFront(true);
}

void SavePipeline::ReportFront(bool wait) {
  for (;;) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      if (jobs_.empty()) return;
      if (wait) changed_.wait(lock, [this] { return jobs_.front().done; });
      if (!jobs_.front().done) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    job.report(job.outcome);
    const std::lock_guard lock(mutex_);
    spare_.push_back(std::move(job.record));
  }
}

SavePipeline::Job* SavePipeline::NextToStart() {
  for (Job& job : jobs_) {
    if (!job.started) return &job;
  }
  return nullptr;
}

void SavePipeline::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    Job* job = nullptr;
    changed_.wait(lock, [this, &job] {
      job = NextToStart();
      return ending_ || job != nullptr;
    });
    if (job == nullptr) return;  // ending, with every save taken up
    // The job stays where it is: only a saving thread changes a job that is not done, and the
    // batch's thread takes only those that are.
    job->started = true;
    lock.unlock();
    Turn turn(*this, job->number);
    Outcome outcome = Run(job->record, job->target, &turn);
    // A save that ended before its file's placing passes its turn on here.
    turn.Pass();
    lock.lock();
    job->outcome = std::move(outcome);
    job->done = true;
    changed_.notify_all();
  }
}

}  // namespace quorvane::cli
