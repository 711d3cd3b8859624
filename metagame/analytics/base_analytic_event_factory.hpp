/*
 * Declares a concrete event factory that derived games can adapt by overriding builders, property
 * names or the revenue event name. Callers ask it for events, for user-property names and for one
 * customisation config per tracker. Its two shared pointers serve the revenue path: the signal bus
 * delivers the signal and the analytics services receive the resulting event. The subscription
 * lasts from constructor to destructor, so both pointers must be non-null when the factory is
 * created and used.
 */
#pragma once

#include <memory>
#include <string>

#include "framework/signals/signal_bus.hpp"
#include "metagame/analytics/i_analytic_event_factory.hpp"
#include "services/analytics/analytics_signals.hpp"
#include "services/analytics/i_analytic_services.hpp"

namespace metagame {

// The neutral factory: one event class per builder, the plain user-property names and empty
// tracker customisations. It also reports every paid ad impression as the custom event
// EvenName() ("ad_impression"), for as long as it lives.
class BaseAnalyticEventFactory : public IAnalyticEventFactory {
 public:
  // Subscribes to AdRevenueSignal straight away, so signalBus must not be null. analyticServices
  // is first used when a revenue signal with a payload arrives.
  BaseAnalyticEventFactory(std::shared_ptr<framework::SignalBus> signalBus,
                           std::shared_ptr<services::IAnalyticServices> analyticServices);
  // Removes the revenue subscription, which refers to this object by raw pointer.
  ~BaseAnalyticEventFactory() override;

  EventPtr BannerAdShow() override;
  EventPtr BannerAdLoadFail(std::string msg) override;
  EventPtr BannerAdLoad() override;
  EventPtr InterstitialEligible(std::string place) override;
  EventPtr InterstitialShow(int level, std::string place) override;
  // The level is part of the interface, but this implementation leaves it out of the event; an
  // override may use it.
  EventPtr InterstitialShowCompleted(int level, std::string place) override;
  EventPtr InterstitialClick(std::string place) override;
  EventPtr InterstitialDownloaded(std::string place, std::int64_t loadingMilis) override;
  EventPtr InterstitialDownloadFailed(std::string place, std::string message,
                                      std::int64_t loadingMilis) override;
  EventPtr InterstitialCalled(std::string place) override;
  EventPtr RewardedInterstitialAdDisplayed(int level, std::string place) override;
  EventPtr RewardedVideoEligible(std::string place) override;
  EventPtr RewardedVideoOffer(std::string place) override;
  EventPtr RewardedVideoDownloaded(std::string place, std::int64_t loadingMilis) override;
  EventPtr RewardedVideoCalled(std::string place) override;
  EventPtr RewardedVideoShow(int level, std::string place) override;
  // isRewarded decides which of two event types is returned, so callers should not assume one
  // fixed type.
  EventPtr RewardedVideoShowCompleted(int level, std::string place, bool isRewarded) override;
  EventPtr RewardedVideoClick(std::string place) override;
  EventPtr RewardedVideoShowFail(std::string place, std::string msg) override;
  // Marked final, unlike the other builders, so derived factories cannot replace the event for a
  // failed rewarded load.
  EventPtr RewardedLoadFail(std::string place, std::string msg) final;
  EventPtr AppOpenCalled() override;
  EventPtr AppOpenEligible() override;
  EventPtr AppOpenLoadFailed() override;
  EventPtr AppOpenLoaded() override;
  EventPtr AppOpenFullScreenContentClosed() override;
  EventPtr AppOpenFullScreenContentFailed() override;
  EventPtr AppOpenFullScreenContentOpened() override;
  EventPtr AppOpenClicked() override;
  EventPtr LevelStart(int level, int gold) override;
  EventPtr LevelWin(int level, int timeSpent, int winCount) override;
  EventPtr LevelLose(int level, int timeSpent, int loseCount) override;
  EventPtr FirstWin(int level, int timeSpent) override;
  EventPtr LevelSkipped(int level, int timeSpent) override;
  EventPtr TutorialCompletion(bool success, std::string tutorialId) override;
  // Nothing to refresh.
  void ForceUpdateAllProperties() override {}

  // These getters return fixed names and hold no values. A derived factory overrides one to store
  // the same property under another name.
  std::string LevelMaxProperty() const override { return "level_max"; }
  std::string LastLevelProperty() const override { return "last_level"; }
  std::string LastAdsPlacementProperty() const override { return "last_placement"; }
  std::string TotalInterstitialAdsProperty() const override { return "total_interstitial_ads"; }
  std::string TotalRewardedAdsProperty() const override { return "total_rewarded_ads"; }
  std::string TotalVirtualCurrencySpentProperty() const override { return "total_spent"; }
  std::string TotalVirtualCurrencyEarnedProperty() const override { return "total_earned"; }
  std::string DaysPlayedProperty() const override { return "days_played"; }
  std::string RetentionDayProperty() const override { return "retention"; }

  // Returns a reference to the member, not a copy, so it is valid only while the factory lives and
  // shows later changes a derived class makes to the config. The two getters below work the same
  // way.
  const services::AnalyticsEventCustomizationConfig& AppsFlyerAnalyticsEventCustomizationConfig()
      const override {
    return appsFlyerCustomization;
  }
  const services::AnalyticsEventCustomizationConfig& FireBaseAnalyticsEventCustomizationConfig()
      const override {
    return fireBaseCustomization;
  }
  const services::AnalyticsEventCustomizationConfig& ByteBrewAnalyticsEventCustomizationConfig()
      const override {
    return byteBrewCustomization;
  }

 protected:
  // The name of the revenue event.
  virtual std::string EvenName() const { return "ad_impression"; }

  // Protected so that derived factories can track events themselves; OnAdsRevenue uses it for the
  // revenue event.
  std::shared_ptr<services::IAnalyticServices> analyticServices;
  // The three configs are default-constructed and not filled by this class. A derived factory can
  // fill them, for instance in its constructor, and the getters above then return the result
  // without being overridden.
  services::AnalyticsEventCustomizationConfig appsFlyerCustomization;
  services::AnalyticsEventCustomizationConfig fireBaseCustomization;
  services::AnalyticsEventCustomizationConfig byteBrewCustomization;

 private:
  // Private and not virtual: a derived class changes the event's name through EvenName(), while
  // the parameters stay as built here.
  void OnAdsRevenue(const services::AdRevenueSignal& signal);

  // Shared ownership keeps the bus alive until the destructor has unsubscribed.
  std::shared_ptr<framework::SignalBus> signalBus_;
};

}  // namespace metagame
