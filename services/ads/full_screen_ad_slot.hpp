#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "framework/signals/signal_bus.hpp"
#include "services/ads/full_screen_ad_format.hpp"
#include "services/ads/load_backoff.hpp"

namespace services {

// One full-screen format of one ad network, apart from the network's own calls: whether a load is
// pending and the wait before its retry, the show in progress (its placement, the caller's
// callbacks, whether the reward was earned, whether the ad is on screen) and the signal of each
// step, taken from the format's table. The network's service decides when each step happens and
// in which order, as its SDK reports them. Main thread only.
template <class Format>
class FullScreenAdSlot {
 public:
  static constexpr std::string_view NoAdMessage = "No ad to show";

  explicit FullScreenAdSlot(framework::SignalBus& bus) : bus_(bus) {}

  // --- loading ---

  // False while a load is in flight or waits for its retry; otherwise the load is pending now.
  bool BeginLoad() {
    if (loading_) return false;
    loading_ = true;
    return true;
  }
  // The pending load ends with an ad; the next failure waits the shortest time again.
  void Loaded(std::string place, std::int64_t millis, AdInfoPtr info) {
    loading_ = false;
    backoff_.Reset();
    Fire<typename Format::Loaded>(std::move(place), millis, std::move(info));
  }
  void LoadFailed(std::string place, std::string message, std::int64_t millis) {
    loading_ = false;
    Fire<typename Format::LoadFailed>(std::move(place), std::move(message), millis);
  }
  // As LoadFailed, but the load stays pending until RetryDue; gives the wait in seconds, which
  // grows with each failure in a row.
  int LoadFailedRetrying(std::string place, std::string message, std::int64_t millis) {
    Fire<typename Format::LoadFailed>(std::move(place), std::move(message), millis);
    return backoff_.NextWait();
  }
  void RetryDue() { loading_ = false; }
  int CurrentRetryWait() const { return backoff_.Current(); }

  // --- showing ---

  // A show starts: the caller's callbacks are kept (replacing those of an earlier show) until it
  // ends.
  void BeginShow(std::string place, std::function<void()> onCompleted = {},
                 std::function<void()> onFailed = {}) {
    placement_ = std::move(place);
    onCompleted_ = std::move(onCompleted);
    onFailed_ = std::move(onFailed);
    rewarded_ = false;
  }
  // The placement of the show started last.
  const std::string& Placement() const { return placement_; }

  // A show asked for without an ad still ends: the caller's failure path, then the format's
  // display failure, so the caller and the input lock hear that it is over.
  void NothingToShow(std::string place, const std::function<void()>& onFailed = {}) {
    if (onFailed) onFailed();
    bus_.Fire(Format::DisplayFailed(std::move(place), std::string(NoAdMessage), {}));
  }

  void Displayed(std::string label, AdInfoPtr info) {
    bus_.Fire(typename Format::Displayed(std::move(label), std::move(info)));
    onScreen_ = true;
  }
  void Clicked(std::string label, AdInfoPtr info) {
    bus_.Fire(typename Format::Clicked(std::move(label), std::move(info)));
  }
  void RewardEarned() { rewarded_ = true; }
  bool Rewarded() const { return rewarded_; }

  // The caller's callback for how the show went (completed when the reward was earned, failed
  // otherwise), handed out once: both kept callbacks are dropped.
  std::function<void()> TakeCallback() {
    auto completed = std::exchange(onCompleted_, nullptr);
    auto failed = std::exchange(onFailed_, nullptr);
    return rewarded_ ? std::move(completed) : std::move(failed);
  }
  // Rewarding formats: the completed signal when the reward was earned, else the skipped one.
  void FireOutcome(const std::string& label, const AdInfoPtr& info) {
    if constexpr (Format::Rewards) {
      if (rewarded_) {
        bus_.Fire(typename Format::Completed(label, info));
      } else {
        bus_.Fire(typename Format::Skipped(label, info));
      }
    }
  }

  void Closed(std::string label, AdInfoPtr info) {
    bus_.Fire(typename Format::Closed(std::move(label), std::move(info)));
    onScreen_ = false;
  }
  void DisplayFailed(std::string label, std::string message, AdInfoPtr info) {
    bus_.Fire(Format::DisplayFailed(std::move(label), std::move(message), std::move(info)));
  }

  // From the displayed step to the closed one; a failed show leaves it as it is.
  bool IsOnScreen() const { return onScreen_; }
  void SetOnScreen(bool onScreen) { onScreen_ = onScreen; }

 private:
  // A step's signal built from the step's arguments; `Step` is the format's signal type, or a
  // type whose Make builds the signal from what it keeps of them.
  template <class Step, class... Args>
  void Fire(Args&&... args) {
    if constexpr (requires { Step::Make(std::forward<Args>(args)...); }) {
      bus_.Fire(Step::Make(std::forward<Args>(args)...));
    } else {
      bus_.Fire(Step(std::forward<Args>(args)...));
    }
  }

  framework::SignalBus& bus_;
  bool loading_ = false;
  LoadBackoff backoff_;
  std::string placement_;
  std::function<void()> onCompleted_;
  std::function<void()> onFailed_;
  bool rewarded_ = false;
  bool onScreen_ = false;
};

}  // namespace services
