#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace quorvane::conversion {

// A thread that runs one task at a time for another thread, which hands the task over and
// later waits for it. The thread starts with the first task and ends with the object.
class WorkerThread {
 public:
  WorkerThread() = default;
  // Waits for the task handed over, then ends the thread.
  ~WorkerThread();
  WorkerThread(const WorkerThread&) = delete;
  WorkerThread& operator=(const WorkerThread&) = delete;

  // Hands `task` over, after the one before it is done.
  void Start(std::function<void()> task);
  // Waits until the task handed over is done.
  void Wait();

 private:
  void Work();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::function<void()> task_;  // handed over, not yet done
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace quorvane::conversion
