#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/core/ease.hpp"
#include "platform/core/task.hpp"
#include "platform/core/task_completion_source.hpp"
#include "platform/engine/object.hpp"
#include "platform/engine/ref.hpp"

namespace platform::tween {

// How a looping tween starts its next cycle.
enum class LoopType {
  Restart,      // from the start again
  Yoyo,         // backwards, then forwards, ...
  Incremental,  // from where the last cycle ended, moving by the same change again
};

namespace detail {

// Times this close count as equal: the frame loop's clocks tick in nanoseconds, and sums of
// durations in doubles drift below that.
inline constexpr double kTimeEpsilon = 1e-9;

// The state machine shared by every tween and sequence: delay, cycles and loops, playing and
// paused, completion and kill, and the callbacks. Subclasses render a position of a cycle.
// Time is "elapsed": seconds since the delay ended, over all cycles.
class TweenCore {
 public:
  TweenCore(double duration, Ease ease, std::int64_t createdFrame)
      : duration(duration), ease(ease), createdFrame(createdFrame) {}
  virtual ~TweenCore() = default;
  TweenCore(const TweenCore&) = delete;
  TweenCore& operator=(const TweenCore&) = delete;

  // Settings (set before the tween starts, or before it is added to a sequence).
  double duration;  // of one cycle
  int loops = 1;    // cycles in all; -1 repeats forever
  LoopType loopType = LoopType::Restart;
  double delay = 0;
  Ease ease;
  double overshootOrAmplitude = kEaseDefault;
  double period = kEaseDefault;
  bool relative = false;
  bool ignoreTimeScale = false;
  // The target: its identity (for Kill and IsTweening) and what keeps the tween alive. Bound to
  // an engine object's weak handle, or to a shared owner's lifetime, the tween dies before
  // touching anything once the target is gone.
  const void* target = nullptr;
  Ref<const Object> targetObject;
  std::weak_ptr<void> targetLifetime;
  bool boundToObject = false;
  bool boundToLifetime = false;
  std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;
  const std::int64_t createdFrame;

  bool TargetGone() const noexcept {
    return (boundToObject && !targetObject) || (boundToLifetime && targetLifetime.expired());
  }
  bool IsActive() const noexcept { return !killed_; }
  bool IsPlaying() const noexcept { return !killed_ && !paused_ && !complete_; }
  bool IsComplete() const noexcept { return complete_; }
  bool IsNested() const noexcept { return nested_; }
  bool IsStarted() const noexcept { return started_; }
  std::int64_t CompletedLoops() const noexcept { return completedLoops_; }
  // Loops counted (a nested tween plays its loops once through, an endless one as one cycle);
  // -1 when endless.
  int EffectiveLoops() const noexcept;
  // Delay excluded; infinite for endless loops.
  double FullDuration() const noexcept;

  void Play() noexcept { paused_ = false; }
  void Pause() noexcept { paused_ = true; }
  void Restart(bool includeDelay);
  // Jumps to the end and completes (then dies). Does nothing to endless or nested tweens.
  void Complete();
  void Kill(bool complete);
  // Completes when the tween completes or dies.
  Task<> WaitForCompletion();

  // A frame of `seconds` for a standalone tween (delay first).
  void Advance(double seconds);
  // Moves to `elapsed` seconds after the delay: used by Advance and by a parent sequence.
  void GotoElapsed(double elapsed);
  // Owned by a sequence from now on: it drives the tween, and the manager drops it.
  void MarkNested() noexcept { nested_ = true; }
  // Drops the callbacks and accessors (what they capture) once the tween is gone for good.
  virtual void ReleaseCallbacks();

 protected:
  virtual void Startup() {}
  // Shows `position` seconds into cycle `cycle`, coming from (fromCycle, fromPosition). Positions
  // are in play order; use EasedAt for the eased fraction.
  virtual void Render(std::int64_t fromCycle, double fromPosition, std::int64_t cycle,
                      double position) = 0;
  // Back to the start (Restart).
  virtual void Rewind() = 0;
  virtual void OnKilled() {}

  // The eased fraction at a position of a cycle, backwards on the odd cycles of a yoyo.
  double EasedAt(std::int64_t cycle, double position) const;
  // Cycles to add for an incremental loop.
  double Increments(std::int64_t cycle) const noexcept {
    return loopType == LoopType::Incremental ? static_cast<double>(cycle) : 0.0;
  }
  static void Fire(std::function<void()>& callback);

 private:
  double delayElapsed_ = 0;
  double elapsed_ = 0;
  std::int64_t cycle_ = 0;
  double position_ = 0;
  std::int64_t completedLoops_ = 0;
  bool started_ = false;
  bool complete_ = false;
  bool killed_ = false;
  bool paused_ = false;
  bool nested_ = false;
  std::unique_ptr<TaskCompletionSource<>> completion_;
};

}  // namespace detail
}  // namespace platform::tween
