#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "platform/core/ease.hpp"
#include "platform/core/task.hpp"
#include "platform/tween/tween_core.hpp"

namespace platform::tween {

// The operations every tween and sequence handle has. Handles are cheap to copy and share one
// tween; on an empty handle or a dead tween every call does nothing (and queries say "not
// active"). Settings return the handle for chaining:
// To(...).SetEase(Ease::OutBack).SetUpdate(true).
template <class Self>
class TweenHandle {
 public:
  // `overshootOrAmplitude` and `period` tune Back, Elastic and Flash curves.
  Self& SetEase(Ease ease, double overshootOrAmplitude = kEaseDefault,
                double period = kEaseDefault) {
    return Set([&](detail::TweenCore& t) {
      t.ease = ease;
      t.overshootOrAmplitude = overshootOrAmplitude;
      t.period = period;
    });
  }
  // `loops` cycles in all (-1: forever).
  Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
    return Set([&](detail::TweenCore& t) {
      t.loops = loops < 0 ? -1 : loops;
      t.loopType = type;
    });
  }
  Self& SetDelay(double seconds) {
    return Set([&](detail::TweenCore& t) { t.delay = seconds; });
  }
  // The end value is an offset from the start value.
  Self& SetRelative(bool relative = true) {
    return Set([&](detail::TweenCore& t) { t.relative = relative; });
  }
  // true: runs on unscaled time, so it plays while the game's time scale is 0.
  Self& SetUpdate(bool ignoreTimeScale) {
    return Set([&](detail::TweenCore& t) { t.ignoreTimeScale = ignoreTimeScale; });
  }
  // Binds the tween to the engine object `target` (a component or a game object) through its
  // weak handle: Kill(target) and IsTweening(target) find it, and once the object is destroyed
  // the tween dies before touching anything again.
  Self& SetTarget(const Object& target) {
    return Set([&](detail::TweenCore& t) {
      t.target = dynamic_cast<const void*>(&target);
      t.targetObject = &target;
      t.boundToObject = true;
      t.boundToLifetime = false;
    });
  }
  // Binds the tween to `target` (for Kill(target) and IsTweening(target)) and, when given, to its
  // owner's lifetime: once `lifetime` has expired the tween dies before touching the target.
  Self& SetTarget(const void* target, std::weak_ptr<void> lifetime = {}) {
    // An empty weak pointer (no owner at all) means "no lifetime"; an expired one kills.
    const std::weak_ptr<void> none;
    const bool bound = lifetime.owner_before(none) || none.owner_before(lifetime);
    return Set([&](detail::TweenCore& t) {
      t.target = target;
      t.targetObject = nullptr;
      t.targetLifetime = std::move(lifetime);
      t.boundToObject = false;
      t.boundToLifetime = bound;
    });
  }
  // When it starts moving (after its delay), once.
  Self& OnStart(std::function<void()> callback) { return Callback(&Core::onStart, callback); }
  // After each update of the value.
  Self& OnUpdate(std::function<void()> callback) { return Callback(&Core::onUpdate, callback); }
  // At the end of each cycle.
  Self& OnStepComplete(std::function<void()> callback) {
    return Callback(&Core::onStepComplete, callback);
  }
  // When the last cycle ends (never for endless loops).
  Self& OnComplete(std::function<void()> callback) { return Callback(&Core::onComplete, callback); }
  // When it dies: after completing, or killed.
  Self& OnKill(std::function<void()> callback) { return Callback(&Core::onKill, callback); }

  void Play() {
    if (core_) core_->Play();
  }
  void Pause() {
    if (core_) core_->Pause();
  }
  // Back to the start values and playing again.
  void Restart(bool includeDelay = true) {
    if (core_) core_->Restart(includeDelay);
  }
  // Jumps to the end, completes and dies; does nothing to endless loops.
  void Complete() {
    if (core_) core_->Complete();
  }
  // Dies where it is, or at its end when `complete`.
  void Kill(bool complete = false) {
    if (core_) core_->Kill(complete);
  }

  bool IsActive() const { return core_ && core_->IsActive(); }
  bool IsPlaying() const { return core_ && core_->IsPlaying(); }
  bool IsComplete() const { return core_ && core_->IsComplete(); }
  int CompletedLoops() const { return core_ ? static_cast<int>(core_->CompletedLoops()) : 0; }
  // Seconds of one cycle, or of every cycle (infinite for endless loops); delay excluded.
  double Duration(bool includeLoops = true) const {
    if (!core_) return 0;
    return includeLoops ? core_->FullDuration() : core_->duration;
  }
  // Completes when the tween completes or dies.
  Task<> WaitForCompletion() const { return core_ ? core_->WaitForCompletion() : CompletedTask(); }

  explicit operator bool() const noexcept { return core_ != nullptr; }

 protected:
  using Core = detail::TweenCore;
  TweenHandle() = default;
  explicit TweenHandle(std::shared_ptr<Core> core) : core_(std::move(core)) {}

  template <class F>
  Self& Set(F&& change) {
    if (core_ && core_->IsActive()) change(*core_);
    return static_cast<Self&>(*this);
  }
  Self& Callback(std::function<void()> Core::*slot, std::function<void()>& callback) {
    return Set([&](Core& t) { t.*slot = std::move(callback); });
  }

  std::shared_ptr<Core> core_;
};

// A handle to a tween (or to a sequence, seen as a tween).
class Tween : public TweenHandle<Tween> {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<detail::TweenCore> core) : TweenHandle(std::move(core)) {}

 private:
  friend class Sequence;
};

}  // namespace platform::tween
