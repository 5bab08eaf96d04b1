#include "cli/save_pipeline.h"

#include <exception>
#include <utility>

#include "platform/errors.h"
#include "platform/exception.h"

namespace quorvane::cli {

SavePipeline::SavePipeline(Save save) : save_(std::move(save)) {}

SavePipeline::~SavePipeline() {
  {
    const std::lock_guard lock(mutex_);
    ending_ = true;
  }
  changed_.notify_all();
  if (worker_.joinable()) worker_.join();
}

SavePipeline::Outcome SavePipeline::Run(std::span<const std::uint8_t> record,
                                        const std::string& target) const {
  try {
    save_(record, target);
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
  {
    const std::lock_guard lock(mutex_);
    jobs_.push_back(Job{std::move(copy), std::move(target), std::move(report), std::nullopt});
  }
  changed_.notify_all();
  if (!worker_.joinable()) worker_ = std::thread([this] { Work(); });
}

void SavePipeline::SaveNow(std::span<const std::uint8_t> record, const std::string& target,
                           const Report& report) {
  Finish();
  report(Run(record, target));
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
      --next_to_save_;
    }
    job.report(job.outcome);
    const std::lock_guard lock(mutex_);
    spare_.push_back(std::move(job.record));
  }
}

void SavePipeline::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return ending_ || next_to_save_ < jobs_.size(); });
    if (next_to_save_ == jobs_.size()) return;  // ending, with every save done
    // The job stays where it is: only this thread takes jobs that are not done, and the
    // batch's thread takes only those that are.
    Job& job = jobs_[next_to_save_];
    lock.unlock();
    Outcome outcome = Run(job.record, job.target);
    lock.lock();
    job.outcome = std::move(outcome);
    job.done = true;
    ++next_to_save_;
    changed_.notify_all();
  }
}

}  // namespace quorvane::cli
