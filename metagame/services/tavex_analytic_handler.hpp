/*
 * Declares the bridge between the signal bus and the analytics services, with one private handler
 * for each kind of report. The handler's parameter type decides which signal it receives, because
 * Link deduces the signal from it. The object must be initialized before signals reach it, and it
 * unsubscribes when disposed or destroyed. Derived classes can replace the interstitial display
 * step and link handlers of their own, but have to unlink those themselves.
 */
#pragma once

#include <memory>
#include <string>

#include "framework/data/user_data_loaded_signal.hpp"
#include "framework/lifecycle/i_initializable.hpp"
#include "framework/signals/signal_bus.hpp"
#include "metagame/analytics/i_analytic_event_factory.hpp"
#include "metagame/controllers/tavex_daily_reward_controller.hpp"
#include "metagame/controllers/tavex_game_session_data_controller.hpp"
#include "metagame/controllers/tavex_inventory_data_controller.hpp"
#include "metagame/controllers/tavex_level_data_controller.hpp"
#include "metagame/signals/level_ended_signal.hpp"
#include "metagame/signals/level_skipped_signal.hpp"
#include "metagame/signals/level_started_signal.hpp"
#include "metagame/signals/on_update_currency_signal.hpp"
#include "metagame/signals/tutorial_completion_signal.hpp"
#include "platform/core/disposable.hpp"
#include "platform/core/system_clock.hpp"
#include "screenflow/signals/screen_show_signal.hpp"
#include "services/ads/ad_signals.hpp"
#include "services/analytics/i_analytic_services.hpp"
#include "services/purchase/iap_signals.hpp"

namespace metagame {

// Turns the level, currency, screen, tutorial, ad and purchase signals into analytics events and
// user properties; game code tracks its own events through Track. Main thread only.
class TavexAnalyticHandler : public framework::IInitializable, public platform::IDisposable {
 public:
  // Takes shared ownership of every dependency, so they stay alive at least as long as this
  // handler and can still be used while it unsubscribes in its destructor.
  TavexAnalyticHandler(std::shared_ptr<framework::SignalBus> signalBus,
                       std::shared_ptr<services::IAnalyticServices> analyticServices,
                       std::shared_ptr<IAnalyticEventFactory> eventFactory,
                       std::shared_ptr<TavexLevelDataController> levelDataController,
                       std::shared_ptr<TavexInventoryDataController> inventoryDataController,
                       std::shared_ptr<TavexDailyRewardController> dailyRewardController,
                       std::shared_ptr<TavexGameSessionDataController> gameSessionDataController,
                       std::shared_ptr<platform::ISystemClock> clock);
  ~TavexAnalyticHandler() override;

  // Drops a CustomEvent without a name; passes every other event to the analytics services.
  void Track(std::shared_ptr<services::IEvent> trackedEvent);

  // Must be called for any signal to be handled. Track does not depend on the subscriptions, but
  // the analytics services are started here.
  void Initialize() override;
  // May be called more than once and before Initialize. Only the subscriptions end: the analytics
  // services are not stopped, and Initialize can subscribe again later.
  void Dispose() override;

 protected:
  // Extension point for displayed interstitials. An override replaces the whole step, so unless it
  // calls this version the placement properties, the show event and the custom display event are
  // not sent.
  virtual void InterstitialAdDisplayedHandler(const services::InterstitialAdDisplayedSignal& s);

  // Gives derived classes the services directly, since TrackCustom and SetProperty are private.
  // The reference is to the member itself and is valid only while this object lives.
  const std::shared_ptr<services::IAnalyticServices>& AnalyticServices() const {
    return analyticServices_;
  }
  // Subscribes or removes one handler; owner and handler must name the same class, or the template
  // cannot deduce Owner. It keeps no record of its own: the guard against repeats is in LinkAll,
  // so a derived class that links its own handlers has to do its own bookkeeping and remove them
  // before its part of the object is destroyed.
  template <class TSignal, class Owner>
  void Link(bool on, Owner* owner, void (Owner::*handler)(const TSignal&)) {
    if (on) {
      signalBus_->Subscribe<TSignal>(owner, handler);
    } else {
      signalBus_->TryUnsubscribe<TSignal>(owner, handler);
    }
  }

 private:
  void TrackCustom(std::string name);
  // Writes the value to the services' user properties at once and sends no event by itself.
  void SetProperty(const std::string& name, services::EventValue value);
  // Days since the first open and the launch count, once the records hold the player's values.
  void UpdateRetention();
  // Asks the level controller on each call, so the answer follows the player's progress. It needs
  // a current level record to exist, as the result is used without a null test.
  int CurrentLevel();

  void OnTutorialCompletion(const TutorialCompletionSignal& s);
  void OnLevelStarted(const LevelStartedSignal& s);
  void OnLevelEnded(const LevelEndedSignal& s);
  void OnLevelSkipped(const LevelSkippedSignal& s);
  void OnUpdateCurrency(const OnUpdateCurrencySignal& s);
  void OnScreenShow(const screenflow::ScreenShowSignal& s);
  void OnBannerShown(const services::BannerAdLoadedSignal& s);
  void OnBannerLoaded(const services::BannerAdLoadedSignal& s);
  void OnBannerLoadFailed(const services::BannerAdLoadFailedSignal& s);
  void OnInterstitialEligible(const services::InterstitialAdEligibleSignal& s);
  void OnInterstitialCalled(const services::InterstitialAdCalledSignal& s);
  void OnInterstitialClicked(const services::InterstitialAdClickedSignal& s);
  void OnInterstitialLoaded(const services::InterstitialAdLoadedSignal& s);
  void OnInterstitialLoadFailed(const services::InterstitialAdLoadFailedSignal& s);
  // Not virtual and the one that is subscribed; it passes the signal on to
  // InterstitialAdDisplayedHandler.
  void OnInterstitialDisplayed(const services::InterstitialAdDisplayedSignal& s);
  void OnInterstitialClosed(const services::InterstitialAdClosedSignal& s);
  void OnRewardedInterstitialCompleted(const services::RewardedInterstitialAdCompletedSignal& s);
  void OnRewardedOffer(const services::RewardedAdOfferSignal& s);
  void OnRewardedEligible(const services::RewardedAdEligibleSignal& s);
  void OnRewardedCalled(const services::RewardedAdCalledSignal& s);
  void OnRewardedClicked(const services::RewardedAdClickedSignal& s);
  void OnRewardedDisplayed(const services::RewardedAdDisplayedSignal& s);
  void OnRewardedLoadFailed(const services::RewardedAdLoadFailedSignal& s);
  void OnRewardedShowFailed(const services::RewardedAdShowFailedSignal& s);
  void OnRewardedLoaded(const services::RewardedAdLoadedSignal& s);
  void OnRewardedCompleted(const services::RewardedAdCompletedSignal& s);
  void OnRewardedSkipped(const services::RewardedSkippedSignal& s);
  void OnAppOpenOpened(const services::AppOpenFullScreenContentOpenedSignal&);
  void OnAppOpenFailed(const services::AppOpenFullScreenContentFailedSignal&);
  void OnAppOpenClosed(const services::AppOpenFullScreenContentClosedSignal&);
  void OnAppOpenLoaded(const services::AppOpenLoadedSignal&);
  void OnAppOpenLoadFailed(const services::AppOpenLoadFailedSignal&);
  void OnAppOpenEligible(const services::AppOpenEligibleSignal&);
  void OnAppOpenCalled(const services::AppOpenCalledSignal&);
  void OnAppOpenClicked(const services::AppOpenClickedSignal&);
  // Waits for the loaded records, because the first-open date and launch count read earlier might
  // not be the player's own.
  void OnUserDataLoaded(const framework::UserDataLoadedSignal&);
  void OnPurchaseSucceeded(const services::OnIAPPurchaseSuccessSignal& s);
  void OnPurchaseFailed(const services::OnIAPPurchaseFailedSignal& s);

  // Subscribes (on) or unsubscribes every handler, in the map's order.
  void LinkAll(bool on);

  std::shared_ptr<framework::SignalBus> signalBus_;
  std::shared_ptr<services::IAnalyticServices> analyticServices_;
  std::shared_ptr<IAnalyticEventFactory> eventFactory_;
  std::shared_ptr<TavexLevelDataController> levelDataController_;
  std::shared_ptr<TavexInventoryDataController> inventoryDataController_;
  std::shared_ptr<TavexDailyRewardController> dailyRewardController_;
  std::shared_ptr<TavexGameSessionDataController> gameSessionDataController_;
  std::shared_ptr<platform::ISystemClock> clock_;
  // True between a linking and an unlinking LinkAll call. It covers the whole set of handlers, so
  // they are added and removed together.
  bool subscribed_ = false;
};

}  // namespace metagame
