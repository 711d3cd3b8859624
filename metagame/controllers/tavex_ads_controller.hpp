/*
 * Counts rewarded and interstitial ads separately in the shared TavexAdsData record; the
 * controller holds no count itself.
 */
#pragma once

#include <memory>
#include <utility>

#include "metagame/data/i_tavex_controller_data.hpp"
#include "metagame/data/tavex_ads_data.hpp"
#include "platform/di/deps.hpp"

namespace metagame {

// The watched-ad counters; the ad policy counts each ad it starts.
class TavexAdsController final : public ITavexControllerData {
 public:
  using Dependencies = platform::di::Deps<TavexAdsData>;
  using Interfaces = platform::di::Types<ITavexControllerData>;

  explicit TavexAdsController(std::shared_ptr<TavexAdsData> data) : data_(std::move(data)) {}

  int WatchRewardedAds() const { return data_->WatchedRewardedAds; }
  // Adds one on every call without checking for repeats, so the caller must call it once per ad.
  void UpdateWatchedInterstitialAds() { ++data_->WatchedInterstitialAds; }
  void UpdateWatchedRewardedAds() { ++data_->WatchedRewardedAds; }

 private:
  std::shared_ptr<TavexAdsData> data_;
};

}  // namespace metagame
