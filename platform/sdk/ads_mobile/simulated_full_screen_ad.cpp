/*
 * Simulates one loaded full-screen ad that can be shown once. Its state starts at Ready and moves
 * to Shown, Expired or Destroyed under the mutex; Present claims the ad, asks the script for an
 * outcome and tries to take the shared stage. Events are delivered through the SDK with weak
 * references, so none is raised once the ad is destroyed or gone.
 */
#include "platform/sdk/ads_mobile/simulated_full_screen_ad.hpp"

#include <cmath>

#include "platform/sdk/ads_mobile/simulated_mobile_ads.hpp"

namespace platform::sdk::ads_mobile {

SimulatedFullScreenAd::SimulatedFullScreenAd(SimulatedMobileAds& sdk, AdFormat format,
                                             std::string adUnitId, AdLoadOutcome fill)
    : sdk_(sdk), format_(format), adUnitId_(std::move(adUnitId)), fill_(std::move(fill)) {}

std::string SimulatedFullScreenAd::CallName(const char* operation) const {
  const char* type = format_ == AdFormat::Rewarded  ? "RewardedAd."
                     : format_ == AdFormat::AppOpen ? "AppOpenAd."
                                                    : "InterstitialAd.";
  return type + std::string(operation);
}

void SimulatedFullScreenAd::Expire() {
  std::lock_guard lock(mutex_);
  // Only a ready ad can expire; one that is shown or destroyed keeps its state.
  if (state_ == State::Ready) state_ = State::Expired;
}

bool SimulatedFullScreenAd::Showable() const {
  std::lock_guard lock(mutex_);
  return state_ == State::Ready;
}

bool SimulatedFullScreenAd::IsDestroyed() const {
  std::lock_guard lock(mutex_);
  return state_ == State::Destroyed;
}

void SimulatedFullScreenAd::Discard() {
  sdk_.journal_.Record(CallName("Destroy"), {{"ad_unit_id", adUnitId_}});
  std::lock_guard lock(mutex_);
  state_ = State::Destroyed;
}

void SimulatedFullScreenAd::Emit(std::function<void(FullScreenAdEvents&)> raise) {
  sdk_.DeliverSoon([self = weak_from_this(), raise = std::move(raise)] {
    auto ad = self.lock();
    if (ad && !ad->IsDestroyed()) raise(ad->events_);
  });
}

void SimulatedFullScreenAd::Present(std::function<void(const Reward&)> onReward) {
  sdk_.journal_.Record(CallName("Show"), {{"ad_unit_id", adUnitId_}});
  // Stays empty only when the ad was Ready, which is how the code below tells a real show from a
  // refused one.
  std::string failure;
  {
    std::lock_guard lock(mutex_);
    switch (state_) {
      case State::Destroyed:
        return;
      case State::Expired:
        failure = "The ad has expired";
        break;
      case State::Shown:
        failure = "The ad has already been shown";
        break;
      case State::Ready:
        state_ = State::Shown;  // one show, whatever its outcome
        break;
    }
  }
  // An expired or already shown ad does not use up a scripted outcome.
  const AdShowOutcome show =
      failure.empty() ? sdk_.script_.NextShow(adUnitId_) : AdShowOutcome::DisplayFail(failure);
  auto self = weak_from_this();
  auto& sdk = sdk_;
  // The stage is asked only if the display is not due to fail, so a failing show never occupies
  // it.
  const bool onScreen =
      show.kind != AdShowOutcome::Kind::DisplayFail &&
      sdk_.stage_.TryBegin({format_, adUnitId_, "", 0, std::nullopt}, show,
                           [self, &sdk, onReward = std::move(onReward)](bool watched) {
                             sdk.Deliver([self, onReward, watched] {
                               auto ad = self.lock();
                               if (!ad || ad->IsDestroyed()) return;
                               // The reward comes before `closed`, and only for a watched ad; an
                               // empty callback is skipped.
                               if (watched && onReward) onReward(Reward{"reward", 1});
                               ad->events_.closed.Raise();
                             });
                           });
  // The ad stays Shown even if another one held the stage, so a later attempt reports that it has
  // already been shown.
  if (!onScreen) {
    const std::string message = show.kind == AdShowOutcome::Kind::DisplayFail
                                    ? show.message
                                    : "Another full-screen ad is showing";
    Emit([message](FullScreenAdEvents& events) { events.failed.Raise(AdError{message}); });
    return;
  }
  // Revenue is rounded to millionths: 0.02 becomes 20,000.
  const AdValue value{std::llround(fill_.revenue * 1'000'000), fill_.currency};
  // The events are queued in the order in which listeners are to see them.
  Emit([](FullScreenAdEvents& events) { events.opened.Raise(); });
  Emit([](FullScreenAdEvents& events) { events.impressionRecorded.Raise(); });
  Emit([value](FullScreenAdEvents& events) { events.paid.Raise(value); });
  if (show.clicked) Emit([](FullScreenAdEvents& events) { events.clicked.Raise(); });
}

}  // namespace platform::sdk::ads_mobile
