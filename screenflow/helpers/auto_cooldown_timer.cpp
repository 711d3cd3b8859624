/*
 * Counts down on a repeating interval, taking one cycle off the remaining time per tick and
 * restarting itself with a shorter cycle when that time reaches a finer range. The focus signal
 * takes off the time away in one step, then restarts or completes. Callbacks may start or stop
 * this same timer, so the generation is compared after them before the state is touched again.
 */
#include "screenflow/helpers/auto_cooldown_timer.hpp"

#include <utility>

#include "platform/core/observable_timers.hpp"

namespace screenflow {

AutoCooldownTimer::AutoCooldownTimer(std::shared_ptr<framework::SignalBus> signalBus)
    : signalBus_(std::move(signalBus)),
      focusSubscription_(signalBus_->Subscribe<framework::UpdateTimeAfterFocusSignal>(
          this, &AutoCooldownTimer::OnUpdateTimeAfterFocus)) {}

AutoCooldownTimer::~AutoCooldownTimer() { focusSubscription_.Release(); }

std::int64_t AutoCooldownTimer::GetCycleByTime(std::int64_t time) {
  constexpr std::int64_t kMinute = 60;
  constexpr std::int64_t kHour = 60 * kMinute;
  constexpr std::int64_t kDay = 24 * kHour;
  // The limits are exclusive: 3600 seconds tick every second, 3601 every minute.
  if (time > 30 * kDay) return kDay;
  if (time > kDay) return kHour;
  if (time > kHour) return kMinute;
  return 1;
}

platform::IDisposable& AutoCooldownTimer::CountDown(
    std::int64_t cooldownTime, std::function<void(std::int64_t)> onEveryCycleParam,
    std::function<void()> onCompleteParam, int depth) {
  observableTimer_.Dispose();
  currentCooldownTime_ = cooldownTime;
  onEveryCycle_ = std::move(onEveryCycleParam);
  onComplete_ = std::move(onCompleteParam);
  depth_ = depth;
  cycle_ = GetCycleByTime(cooldownTime);
  ++generation_;
  running_ = true;
  observableTimer_ =
      platform::Interval(static_cast<double>(cycle_)).Subscribe([this](const std::int64_t&) {
        OnTick();
      });
  return *this;
}

void AutoCooldownTimer::OnTick() {
  const std::uint64_t generation = generation_;
  if (onEveryCycle_) onEveryCycle_(currentCooldownTime_);
  if (generation != generation_) return;  // the callback stopped or restarted the count-down
  if (currentCooldownTime_ <= 0) {
    if (onComplete_) onComplete_();
    // The completion callback may have started a new count-down, which Dispose would end.
    if (generation == generation_) Dispose();
    return;
  }
  if (cycle_ != 1) {
    const std::int64_t newCycle = GetCycleByTime(currentCooldownTime_);
    if (newCycle != cycle_) {
      // This tick takes nothing off. From 7200 the 61st minute tick reports 3600 and restarts, and
      // the first one-second tick reports 3600 again.
      auto onEveryCycle = std::move(onEveryCycle_);
      auto onComplete = std::move(onComplete_);
      CountDown(currentCooldownTime_, std::move(onEveryCycle), std::move(onComplete), depth_ + 1);
      return;
    }
  }
  currentCooldownTime_ -= cycle_;
}

void AutoCooldownTimer::OnUpdateTimeAfterFocus(
    const framework::UpdateTimeAfterFocusSignal& signal) {
  if (!running_) return;  // nothing counts down: time away changes nothing
  // The cast drops the fraction: 100.9 seconds away take off 100.
  currentCooldownTime_ -= static_cast<std::int64_t>(signal.MinimizeTime);
  if (currentCooldownTime_ > 0) {
    auto onEveryCycle = std::move(onEveryCycle_);
    auto onComplete = std::move(onComplete_);
    CountDown(currentCooldownTime_, std::move(onEveryCycle), std::move(onComplete), 0);
    return;
  }
  const std::uint64_t generation = generation_;
  // The end passed while away, so completion comes without a last report of the remaining time.
  if (onComplete_) onComplete_();
  if (generation == generation_) Dispose();
}

void AutoCooldownTimer::Dispose() {
  onEveryCycle_ = nullptr;
  onComplete_ = nullptr;
  ++generation_;
  running_ = false;
  observableTimer_.Dispose();
}

}  // namespace screenflow
