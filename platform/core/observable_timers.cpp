/*
 * Turns waits on the frame loop into streams of ticks. Subscribing to a stream creates a
 * TickState, starts a coroutine that shares it, and returns a handle that sets the flag and
 * cancels the wait. The coroutine alternates between waiting and calling the observer, and tests
 * the flag after each wait. The timer variants all go through MakeTimer and differ only in due
 * time, period and clock.
 */
#include "platform/core/observable_timers.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <utility>

#include "platform/core/awaitables.hpp"
#include "platform/core/cancellation.hpp"
#include "platform/core/frame_loop.hpp"
#include "platform/core/task.hpp"

namespace platform {
namespace {

using Observer = Observable<std::int64_t>::Observer;

// What a running subscription shares with its coroutine. The coroutine ends once `disposed` is
// set: at once when the tick itself disposed it, else at its next wake-up (a cancelled delay
// wakes in the next frame).
struct TickState {
  Observer observer;
  CancellationTokenSource cancel;
  bool disposed = false;
};

Disposable Handle(const std::shared_ptr<TickState>& state) {
  // The flag is set before Cancel, so a coroutine woken by the cancellation already finds it set.
  // The handle shares ownership of the state and can be disposed after the coroutine has ended.
  return Disposable([state] {
    state->disposed = true;
    state->cancel.Cancel();
  });
}

// Whole nanoseconds let repeated periods add up without floating-point error. Negative times
// become 0.
std::int64_t ToNanoseconds(double seconds) {
  return static_cast<std::int64_t>(std::llround(std::max(0.0, seconds) * 1e9));
}

Task<> RunEveryUpdate(std::shared_ptr<TickState> state, FrameLoop* loop) {
  while (!state->disposed) {
    co_await NextFrame(FramePhase::Update, state->cancel.Token());
    // The subscription may have been disposed during the wait, and the observer must not be called
    // after that.
    if (state->disposed) break;
    state->observer(loop->FrameCount());
  }
}

// period < 0: a single tick.
Task<> RunTimer(std::shared_ptr<TickState> state, FrameLoop* loop, double dueTime, double period,
                DelayType clock) {
  auto now = [loop, clock] {
    return ToNanoseconds(clock == DelayType::DeltaTime ? loop->Time() : loop->UnscaledTime());
  };
  const CancellationToken token = state->cancel.Token();
  // The due time is absolute, and each period is added to it and not to the time of waking. With a
  // period of 0.25 s and frames of 0.1 s, the first tick comes at 0.3 s, but the next is still due
  // at 0.5 s.
  std::int64_t due = now() + ToNanoseconds(dueTime);
  for (std::int64_t count = 0; !state->disposed; ++count) {
    // A due time already passed gives a delay of 0, so a late timer catches up one tick per wait.
    co_await Delay(static_cast<double>(std::max<std::int64_t>(0, due - now())) * 1e-9, clock,
                   token);
    if (state->disposed) break;
    state->observer(count);
    if (period < 0) break;
    due += ToNanoseconds(period);
  }
}

Observable<std::int64_t> MakeTimer(double dueTime, double period, bool ignoreTimeScale) {
  const DelayType clock = ignoreTimeScale ? DelayType::UnscaledDeltaTime : DelayType::DeltaTime;
  return Observable<std::int64_t>([=](Observer onNext) {
    auto state = std::make_shared<TickState>();
    state->observer = std::move(onNext);
    RunTimer(state, &FrameLoop::Current(), dueTime, period, clock).Forget();
    return Handle(state);
  });
}

}  // namespace

Observable<std::int64_t> EveryUpdate() {
  return Observable<std::int64_t>([](Observer onNext) {
    auto state = std::make_shared<TickState>();
    state->observer = std::move(onNext);
    RunEveryUpdate(state, &FrameLoop::Current()).Forget();
    return Handle(state);
  });
}

Observable<std::int64_t> Interval(double period, bool ignoreTimeScale) {
  return MakeTimer(period, period, ignoreTimeScale);
}

Observable<std::int64_t> Timer(double dueTime, bool ignoreTimeScale) {
  return MakeTimer(dueTime, -1, ignoreTimeScale);
}

Observable<std::int64_t> Timer(double dueTime, double period, bool ignoreTimeScale) {
  // Raising a negative period to 0 keeps it from being taken for the single-tick marker, so it
  // ticks on every wait instead.
  return MakeTimer(dueTime, std::max(0.0, period), ignoreTimeScale);
}

}  // namespace platform
