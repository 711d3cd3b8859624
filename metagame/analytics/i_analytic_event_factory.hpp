/*
 * Declares the calls that turn ad, level and tutorial signals into analytics events, with the
 * names a publisher can choose. The event methods take plain values and return a shared event. In
 * SorvikAnalyticEventFactory the level-end methods hand that event back untracked, so passing it
 * on to the trackers is left to the caller. The property methods return the names of user
 * properties, not their values, and the last group returns one set of renames for each tracker.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "services/analytics/i_event.hpp"
#include "services/analytics/trackers/analytics_event_customization_config.hpp"

namespace metagame {

// Builds the analytics events of the ad, level and tutorial signals, and names the user
// properties and each tracker's customisation: where a publisher's wishes live.
class IAnalyticEventFactory {
 public:
  using EventPtr = std::shared_ptr<services::IEvent>;

  // Virtual so that a concrete factory can be destroyed through a pointer to this interface.
  virtual ~IAnalyticEventFactory() = default;

  virtual EventPtr BannerAdShow() = 0;
  virtual EventPtr BannerAdLoadFail(std::string msg) = 0;
  virtual EventPtr BannerAdLoad() = 0;
  virtual EventPtr InterstitialEligible(std::string place) = 0;
  virtual EventPtr InterstitialShow(int level, std::string place) = 0;
  // The level is an input that an event need not carry: for level 4 and "home" the Sorvik
  // factory's InterstitialAdClosed holds the place alone.
  virtual EventPtr InterstitialShowCompleted(int level, std::string place) = 0;
  virtual EventPtr InterstitialClick(std::string place) = 0;
  virtual EventPtr InterstitialDownloaded(std::string place, std::int64_t loadingMilis) = 0;
  virtual EventPtr InterstitialDownloadFailed(std::string place, std::string message,
                                              std::int64_t loadingMilis) = 0;
  virtual EventPtr InterstitialCalled(std::string place) = 0;
  virtual EventPtr RewardedInterstitialAdDisplayed(int level, std::string place) = 0;
  virtual EventPtr RewardedVideoEligible(std::string place) = 0;
  virtual EventPtr RewardedVideoOffer(std::string place) = 0;
  virtual EventPtr RewardedVideoDownloaded(std::string place, std::int64_t loadingMilis) = 0;
  virtual EventPtr RewardedVideoCalled(std::string place) = 0;
  virtual EventPtr RewardedVideoShow(int level, std::string place) = 0;
  virtual EventPtr RewardedVideoShowFail(std::string place, std::string msg) = 0;
  // Takes no loading time, unlike InterstitialDownloadFailed, so the loadingMilis field of the
  // resulting event stays 0.
  virtual EventPtr RewardedLoadFail(std::string place, std::string msg) = 0;
  // The flag chooses the event type, not a parameter: true gives RewardedAdCompleted and false
  // gives RewardedSkipped.
  virtual EventPtr RewardedVideoShowCompleted(int level, std::string place, bool isRewarded) = 0;
  virtual EventPtr RewardedVideoClick(std::string place) = 0;
  virtual EventPtr AppOpenCalled() = 0;
  virtual EventPtr AppOpenEligible() = 0;
  virtual EventPtr AppOpenLoadFailed() = 0;
  virtual EventPtr AppOpenLoaded() = 0;
  virtual EventPtr AppOpenFullScreenContentClosed() = 0;
  virtual EventPtr AppOpenFullScreenContentFailed() = 0;
  virtual EventPtr AppOpenFullScreenContentOpened() = 0;
  virtual EventPtr AppOpenClicked() = 0;
  // May do more than build: SorvikAnalyticEventFactory also tracks a "level_fail" event during
  // this call, so calling it twice for one loss reports that loss twice.
  virtual EventPtr LevelLose(int level, int timeSpent, int loseCount) = 0;
  virtual EventPtr LevelStart(int level, int gold) = 0;
  virtual EventPtr LevelWin(int level, int timeSpent, int winCount) = 0;
  virtual EventPtr FirstWin(int level, int timeSpent) = 0;
  virtual EventPtr LevelSkipped(int level, int timeSpent) = 0;
  virtual EventPtr TutorialCompletion(bool success, std::string tutorialId) = 0;
  virtual void ForceUpdateAllProperties() = 0;

  virtual std::string LevelMaxProperty() const = 0;
  virtual std::string LastLevelProperty() const = 0;
  virtual std::string LastAdsPlacementProperty() const = 0;
  virtual std::string TotalInterstitialAdsProperty() const = 0;
  virtual std::string TotalRewardedAdsProperty() const = 0;
  virtual std::string TotalVirtualCurrencySpentProperty() const = 0;
  virtual std::string TotalVirtualCurrencyEarnedProperty() const = 0;
  virtual std::string DaysPlayedProperty() const = 0;
  virtual std::string RetentionDayProperty() const = 0;

  // The configurations are returned by reference, so a caller that keeps one must not outlive the
  // object behind it.
  virtual const services::AnalyticsEventCustomizationConfig&
  AppsFlyerAnalyticsEventCustomizationConfig() const = 0;
  virtual const services::AnalyticsEventCustomizationConfig&
  FireBaseAnalyticsEventCustomizationConfig() const = 0;
  virtual const services::AnalyticsEventCustomizationConfig&
  ByteBrewAnalyticsEventCustomizationConfig() const = 0;
};

}  // namespace metagame
