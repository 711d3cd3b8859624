/*
 * Binds ad and level signals to pausing or resuming the audio service. Initialize subscribes the
 * whole set, and Dispose or the destructor removes it; a flag makes repeated calls do nothing.
 */
#include "metagame/services/tavex_handle_sound_when_open_ads_services.hpp"

#include <utility>

namespace metagame {

TavexHandleSoundWhenOpenAdsServices::TavexHandleSoundWhenOpenAdsServices(
    std::shared_ptr<framework::SignalBus> signalBus,
    std::shared_ptr<framework::IAudioService> audioService)
    : signalBus_(std::move(signalBus)), audioService_(std::move(audioService)) {}

// The bus holds a plain pointer to this object, so it must be unsubscribed before it is destroyed.
TavexHandleSoundWhenOpenAdsServices::~TavexHandleSoundWhenOpenAdsServices() { Link(false); }

void TavexHandleSoundWhenOpenAdsServices::Initialize() { Link(true); }

void TavexHandleSoundWhenOpenAdsServices::Dispose() { Link(false); }

void TavexHandleSoundWhenOpenAdsServices::Link(bool on) {
  if (on == subscribed_) return;
  subscribed_ = on;
  using S = TavexHandleSoundWhenOpenAdsServices;
  // The signal type is deduced from the handler passed in, so each line below names its signal
  // once and works for both subscribing and removing.
  const auto link = [this, on]<class TSignal>(void (S::*handler)(const TSignal&)) {
    if (on) {
      signalBus_->Subscribe<TSignal>(this, handler);
    } else {
      signalBus_->TryUnsubscribe<TSignal>(this, handler);
    }
  };
  link(&S::Resume<services::AppOpenFullScreenContentClosedSignal>);
  link(&S::Pause<services::AppOpenFullScreenContentOpenedSignal>);
  // A rewarded ad pauses when called and again when displayed, yet closing it resumes once. This
  // relies on the audio service treating a pause as a state, not as a count.
  link(&S::Pause<services::RewardedAdCalledSignal>);
  link(&S::Pause<services::RewardedAdDisplayedSignal>);
  link(&S::Resume<services::RewardedAdClosedSignal>);
  link(&S::Resume<services::RewardedAdShowFailedSignal>);
  link(&S::Pause<services::RewardInterstitialAdCalledSignal>);
  link(&S::Resume<services::RewardInterstitialAdClosedSignal>);
  link(&S::Pause<services::InterstitialAdDisplayedSignal>);
  link(&S::Pause<services::InterstitialAdCalledSignal>);
  link(&S::Resume<services::InterstitialAdClosedSignal>);
  // A display failure ends the ad too; without this the audio stayed paused until the next ad
  // closed or level started.
  link(&S::Resume<services::InterstitialAdDisplayedFailedSignal>);
  // Starting a level brings the sound back even if no closing signal came.
  link(&S::Resume<LevelStartedSignal>);
}

}  // namespace metagame
