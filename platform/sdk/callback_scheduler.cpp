/*
 * Hands callbacks to the frame loop, to real-time timers or to a worker queue, with one shared
 * state that tells them whether they may still run. Each pending closure holds that state by
 * shared_ptr, so it can check `alive` even after the scheduler itself is gone. Worker items go
 * through a single drain at a time, which keeps their order, and stopping waits for that drain.
 */
#include "platform/sdk/callback_scheduler.hpp"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/core/awaitables.hpp"
#include "platform/core/console.hpp"
#include "platform/core/task.hpp"

namespace platform::sdk {

namespace detail {
struct SchedulerState {
  std::atomic<bool> alive{true};
  std::mutex mutex;
  std::condition_variable idle;
  std::deque<std::function<void()>> workerQueue;
  bool draining = false;
  std::thread::id drainer;
};
}  // namespace detail

namespace {

using detail::SchedulerState;

// The parameters are taken by value because the coroutine outlives the call that started it.
Task<> RunAfter(std::shared_ptr<SchedulerState> state, double seconds, std::function<void()> work) {
  co_await Delay(seconds, DelayType::Realtime);
  if (state->alive) work();
}

void StartAfter(const std::shared_ptr<SchedulerState>& state, double seconds,
                std::function<void()> work) {
  RunAfter(state, seconds, std::move(work)).Forget();
}

// Runs the worker queue to its end, one item at a time.
void Drain(SchedulerState& state) {
  std::unique_lock lock(state.mutex);
  state.drainer = std::this_thread::get_id();
  while (!state.workerQueue.empty() && state.alive) {
    {
      // The item lives in this inner block so that it runs and is destroyed with the mutex
      // released; work may therefore schedule more work.
      auto work = std::move(state.workerQueue.front());
      state.workerQueue.pop_front();
      lock.unlock();
      // An escaping exception would leave `draining` set, and Stop() would wait for ever.
      try {
        work();
      } catch (...) {
        Console::LogException(std::current_exception());
      }
    }
    lock.lock();
  }
  // Items are left here only when a stop ended the loop early.
  state.workerQueue.clear();
  state.draining = false;
  state.drainer = {};
  state.idle.notify_all();
}

}  // namespace

CallbackScheduler::CallbackScheduler(FrameLoop& loop)
    : loop_(loop), state_(std::make_shared<SchedulerState>()) {}

CallbackScheduler::~CallbackScheduler() { Stop(); }

void CallbackScheduler::Post(std::function<void()> work) {
  loop_.Post([state = state_, work = std::move(work)] {
    if (state->alive) work();
  });
}

void CallbackScheduler::After(double seconds, std::function<void()> work) {
  if (loop_.IsMainThread()) {
    if (state_->alive) StartAfter(state_, seconds, std::move(work));
    return;
  }
  // Timers belong to the main thread: start this one there.
  loop_.Post([state = state_, seconds, work = std::move(work)]() mutable {
    if (state->alive) StartAfter(state, seconds, std::move(work));
  });
}

void CallbackScheduler::OnWorker(std::function<void()> work) {
  {
    std::lock_guard lock(state_->mutex);
    if (!state_->alive) return;
    state_->workerQueue.push_back(std::move(work));
    // The running drain rechecks the queue under this mutex before it ends, so it picks the new
    // item up; a second drain could run items side by side.
    if (state_->draining) return;
    state_->draining = true;
  }
  loop_.Workers().Post([state = state_] { Drain(*state); });
}

void CallbackScheduler::On(CallbackThread thread, std::function<void()> work) {
  if (thread == CallbackThread::Worker) {
    OnWorker(std::move(work));
  } else {
    Post(std::move(work));
  }
}

void CallbackScheduler::Stop() {
  // Set before the lock is taken, so a drain between items sees it and starts no further one.
  state_->alive = false;
  std::unique_lock lock(state_->mutex);
  state_->workerQueue.clear();
  // A drain that is queued but not yet begun also counts as draining and is waited for. Work that
  // calls Stop() itself is let through, as it would otherwise wait for its own end.
  state_->idle.wait(
      lock, [this] { return !state_->draining || state_->drainer == std::this_thread::get_id(); });
}

}  // namespace platform::sdk
