/*
 * Turns elapsed seconds into a cycle and a position, has the subclass render them, then fires the
 * callbacks that are due. Advance uses up the delay and passes a running total to GotoElapsed,
 * which Complete and a parent sequence enter too, so starting, loop counting and completion are
 * handled in one place. A callback may kill the tween, so killed_ is tested again before more work
 * follows. Once killed_ is set it stays set, and Restart cannot revive the tween.
 */
#include "platform/tween/tween_core.hpp"

#include <cmath>
#include <limits>
#include <utility>

#include "platform/core/console.hpp"

namespace platform::tween::detail {

int TweenCore::EffectiveLoops() const noexcept {
  const int n = loops == 0 ? 1 : loops;
  // A nested endless tween counts as one cycle, which keeps FullDuration finite for its parent.
  if (n < 0) return nested_ ? 1 : -1;
  return n;
}

double TweenCore::FullDuration() const noexcept {
  const int n = EffectiveLoops();
  return n < 0 ? std::numeric_limits<double>::infinity() : duration * n;
}

void TweenCore::Fire(std::function<void()>& callback) {
  if (!callback) return;
  // Moved out while it runs, so the callback may replace itself safely.
  auto run = std::exchange(callback, nullptr);
  try {
    run();
  } catch (...) {
    Console::LogException(std::current_exception());
  }
  // The slot is empty during the run, so firing it again from inside does nothing. The old
  // callback returns only if no new one was put there.
  if (!callback) callback = std::move(run);
}

double TweenCore::EasedAt(std::int64_t cycle, double position) const {
  const bool backwards = loopType == LoopType::Yoyo && cycle % 2 != 0;
  // A cycle without length shows its end, which also avoids dividing by zero. Two yoyo loops
  // finish on cycle 1 and so land back on 0.
  if (duration <= 0) return backwards ? 0.0 : 1.0;
  const double p = backwards ? duration - position : position;
  return Evaluate(ease, p / duration, overshootOrAmplitude, period);
}

void TweenCore::Advance(double seconds) {
  if (killed_ || paused_ || complete_) return;
  if (delayElapsed_ < delay) {
    // With a delay of 0.5, 0.4 already spent and a frame of 0.25, the sum is 0.65 and 0.15 goes on
    // to the tween.
    delayElapsed_ += seconds;
    if (delayElapsed_ < delay) return;
    seconds = delayElapsed_ - delay;  // the rest of the frame after the delay ran out
    delayElapsed_ = delay;
  }
  GotoElapsed(elapsed_ + seconds);
}

void TweenCore::GotoElapsed(double elapsed) {
  if (killed_) return;
  if (TargetGone()) {
    Kill(false);
    return;
  }
  if (!started_) {
    // Set before the callback, so an onStart that calls Complete re-enters here without starting
    // twice.
    started_ = true;
    Startup();
    Fire(onStart);
    if (killed_) return;
  }

  const std::int64_t fromCycle = cycle_;
  const double fromPosition = position_;
  const int n = EffectiveLoops();
  bool reachesEnd = false;
  std::int64_t completed;
  if (duration <= 0) {
    // No time to play: each move completes a cycle (all of them when the loops are counted).
    reachesEnd = n >= 0;
    completed = reachesEnd ? n : completedLoops_ + 1;
    cycle_ = reachesEnd ? n - 1 : completed;
    position_ = 0;
    elapsed_ = 0;
  } else {
    elapsed = std::max(0.0, elapsed);
    if (n >= 0 && elapsed >= duration * n - kTimeEpsilon) {
      reachesEnd = true;
      elapsed = duration * n;
      // The end is the last cycle at its full length, not a new cycle at 0: three loops of 2
      // seconds stop at cycle 2, position 2.
      cycle_ = n - 1;
      position_ = duration;
      completed = n;
    } else {
      cycle_ = static_cast<std::int64_t>(std::floor((elapsed + kTimeEpsilon) / duration));
      position_ = std::max(0.0, elapsed - static_cast<double>(cycle_) * duration);
      completed = cycle_;
    }
    elapsed_ = elapsed;
  }

  Render(fromCycle, fromPosition, cycle_, position_);
  if (killed_) return;
  Fire(onUpdate);
  if (killed_) return;
  // One long frame can finish several cycles: going from 1 completed to 3 fires twice. Moving back
  // gives a negative count and fires nothing.
  const std::int64_t steps = completed - completedLoops_;
  completedLoops_ = completed;
  for (std::int64_t i = 0; i < steps; ++i) {
    Fire(onStepComplete);
    if (killed_) return;
  }
  if (!reachesEnd) {
    complete_ = false;  // a parent sequence may move a finished tween back
    return;
  }
  if (complete_) return;
  complete_ = true;
  Fire(onComplete);
  // A nested tween stays alive after completing, so its parent can still move it.
  if (!nested_) Kill(false);
}

void TweenCore::Restart(bool includeDelay) {
  if (killed_ || nested_) return;
  // Before the start there is no stored start value to go back to.
  if (started_) Rewind();
  elapsed_ = 0;
  cycle_ = 0;
  position_ = 0;
  completedLoops_ = 0;
  complete_ = false;
  paused_ = false;
  delayElapsed_ = includeDelay ? 0 : delay;
}

void TweenCore::Complete() {
  if (killed_ || nested_ || complete_ || EffectiveLoops() < 0) return;
  delayElapsed_ = delay;
  GotoElapsed(FullDuration());
}

void TweenCore::Kill(bool complete) {
  if (killed_) return;
  if (complete) Complete();
  // Complete may already have ended in Kill(false), and onKill must not fire twice.
  if (killed_) return;
  killed_ = true;
  OnKilled();
  Fire(onKill);
  if (completion_) completion_->TrySetResult();
}

Task<> TweenCore::WaitForCompletion() {
  if (killed_) return CompletedTask();
  if (!completion_) completion_ = std::make_unique<TaskCompletionSource<>>();
  return completion_->GetTask();
}

void TweenCore::ReleaseCallbacks() {
  onStart = onUpdate = onStepComplete = onComplete = onKill = nullptr;
  targetObject = nullptr;
  targetLifetime.reset();
}

}  // namespace platform::tween::detail
