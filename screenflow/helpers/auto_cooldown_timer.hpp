#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "framework/application/update_time_after_focus_signal.hpp"
#include "framework/signals/signal_bus.hpp"
#include "platform/core/disposable.hpp"
#include "platform/core/subscription_token.hpp"
#include "platform/di/deps.hpp"

namespace screenflow {

// A count-down in whole seconds on the game's scaled time that ticks coarsely while much time
// remains (every day above 30 days, every hour above 24 hours, every minute above 60 minutes)
// and every second near its end, and catches up with the time the application spent in the
// background. Each tick reports the remaining seconds before that tick's step; the tick that
// finds them at 0 or less completes and stops the timer. Transient: every consumer has its own.
// Main thread only.
class AutoCooldownTimer final : public platform::IDisposable {
 public:
  using Dependencies = platform::di::Deps<framework::SignalBus>;

  explicit AutoCooldownTimer(std::shared_ptr<framework::SignalBus> signalBus);
  ~AutoCooldownTimer() override;
  AutoCooldownTimer(const AutoCooldownTimer&) = delete;
  AutoCooldownTimer& operator=(const AutoCooldownTimer&) = delete;

  // Counts down from `cooldownTime` seconds, calling `onEveryCycleParam` on every tick and
  // `onCompleteParam` once at the end. A count-down already running on this timer is stopped
  // first. `depth` counts the automatic restarts.
  platform::IDisposable& CountDown(std::int64_t cooldownTime,
                                   std::function<void(std::int64_t)> onEveryCycleParam,
                                   std::function<void()> onCompleteParam = nullptr, int depth = 0);
  // Drops the callbacks and stops the ticks.
  void Dispose() override;

  // 86400 above 30 days, 3600 above 24 hours, 60 above 60 minutes, else 1 (seconds).
  static std::int64_t GetCycleByTime(std::int64_t time);

 private:
  void OnTick();
  void OnUpdateTimeAfterFocus(const framework::UpdateTimeAfterFocusSignal& signal);

  std::shared_ptr<framework::SignalBus> signalBus_;
  platform::SubscriptionToken focusSubscription_;
  std::int64_t currentCooldownTime_ = 0;
  std::int64_t cycle_ = 1;
  int depth_ = 0;
  // Changes with every start and stop, so a tick can tell that its callback replaced it.
  std::uint64_t generation_ = 0;
  bool running_ = false;
  platform::Disposable observableTimer_;
  std::function<void(std::int64_t)> onEveryCycle_;
  std::function<void()> onComplete_;
};

}  // namespace screenflow
