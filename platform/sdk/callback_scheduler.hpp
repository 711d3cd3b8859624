#pragma once

#include <functional>
#include <memory>

#include "platform/core/frame_loop.hpp"

namespace platform::sdk {

// Where an SDK delivers its callbacks.
enum class CallbackThread { MainLoop, Worker };

namespace detail {
struct SchedulerState;
}

// Delivers a simulated SDK's callbacks the way an SDK does: later, never inside the call that
// caused them. Work runs on the main loop (posted, or after a delay of real time) or on a worker
// thread, in the order it was handed over. Any thread may schedule. Once Stop() has run (the
// destructor calls it) nothing scheduled runs any more, so the owner's state is never touched
// after it is gone. The frame loop must outlive the scheduler.
class CallbackScheduler {
 public:
  explicit CallbackScheduler(FrameLoop& loop);
  ~CallbackScheduler();
  CallbackScheduler(const CallbackScheduler&) = delete;
  CallbackScheduler& operator=(const CallbackScheduler&) = delete;

  FrameLoop& Loop() const noexcept { return loop_; }

  // On the main thread, in the next update phase.
  void Post(std::function<void()> work);
  // On the main thread, in the update phase of the first frame after `seconds` of real time
  // (at least the next frame). Real time also passes while the game is paused or in the
  // background, as it does for an SDK's network requests.
  void After(double seconds, std::function<void()> work);
  // On a worker thread; worker work runs one item at a time, in order.
  void OnWorker(std::function<void()> work);
  // Post() or OnWorker().
  void On(CallbackThread thread, std::function<void()> work);

  // Drops what has not run and waits for worker work that is running (unless called from it).
  // Owners call it first in their destructor, before their members go.
  void Stop();

 private:
  FrameLoop& loop_;
  std::shared_ptr<detail::SchedulerState> state_;
};

}  // namespace platform::sdk
