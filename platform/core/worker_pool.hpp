#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

// A fixed set of worker threads running posted jobs in order of posting.
class WorkerPool {
 public:
  // `onJobDone` runs on a worker each time a job ends (the loop uses it to wake a waiting test);
  // `onThreadStart` first on each worker (the loop makes itself current there).
  WorkerPool(unsigned threads, std::function<void()> onJobDone,
             std::function<void()> onThreadStart = nullptr);
  ~WorkerPool();  // runs what is queued, then joins
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  void Post(std::function<void()> job);
  // Jobs queued or running.
  std::size_t Busy() const;

 private:
  void Run();

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> jobs_;
  std::size_t running_ = 0;
  bool stopping_ = false;
  std::function<void()> onJobDone_;
  std::vector<std::thread> threads_;
};

}  // namespace platform
