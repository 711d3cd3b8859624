/*
 * Runs posted jobs on threads that sleep in Run until Post queues something or the destructor sets
 * stopping_. The queue, running_ and stopping_ are touched only under mutex_, while jobs and
 * callbacks run with it released.
 */
#include "platform/core/worker_pool.hpp"

#include "platform/core/console.hpp"

namespace platform {

WorkerPool::WorkerPool(unsigned threads, std::function<void()> onJobDone,
                       std::function<void()> onThreadStart)
    : onJobDone_(std::move(onJobDone)) {
  threads_.reserve(threads);
  for (unsigned i = 0; i < threads; ++i) {
    threads_.emplace_back([this, onThreadStart] {
      if (onThreadStart) onThreadStart();
      Run();
    });
  }
}

WorkerPool::~WorkerPool() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (auto& t : threads_) t.join();
}

void WorkerPool::Post(std::function<void()> job) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
}

std::size_t WorkerPool::Busy() const {
  std::lock_guard lock(mutex_);
  return jobs_.size() + running_;
}

void WorkerPool::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    if (jobs_.empty()) return;  // stopping, and nothing left to run
    auto job = std::move(jobs_.front());
    jobs_.pop_front();
    ++running_;
    // Released so that other workers can take jobs and this job can itself call Post or Busy
    // without deadlock.
    lock.unlock();
    try {
      job();
    } catch (...) {
      Console::LogException(std::current_exception());
    }
    lock.lock();
    --running_;
    lock.unlock();
    // The job is already off running_ here, so a callback that asks Busy no longer counts it.
    if (onJobDone_) onJobDone_();
    lock.lock();
  }
}

}  // namespace platform
