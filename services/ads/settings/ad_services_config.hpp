/*
 * Keeps a snapshot of the remote ad settings that callers read through cheap getters. Until
 * Initialize has run they return the initializers below; from then on the values come from the
 * remote config and the key table, and each fetch signal overwrites them all. A getter can
 * therefore answer differently after a fetch, and a caller that needs a steady value has to copy
 * it. The subscription made by Initialize lasts until Dispose.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/lifecycle/i_initializable.hpp"
#include "framework/signals/signal_bus.hpp"
#include "platform/core/disposable.hpp"
#include "platform/di/deps.hpp"
#include "services/remote_config/i_remote_config.hpp"
#include "services/remote_config/remote_config_fetched_succeeded_signal.hpp"
#include "services/remote_config/remote_config_setting.hpp"

namespace services {

// The remote-tunable ad settings, read through the key table at start-up and again after every
// successful fetch. Each per-format switch is also off when "enable_ads" is off.
class AdServicesConfig final : public framework::IInitializable, public platform::IDisposable {
 public:
  using Dependencies = platform::di::Deps<framework::SignalBus, IRemoteConfig, RemoteConfigSetting>;
  using Interfaces = platform::di::Types<framework::IInitializable, platform::IDisposable>;

  // Only stores the three services; nothing is read or subscribed before Initialize.
  AdServicesConfig(std::shared_ptr<framework::SignalBus> signalBus,
                   std::shared_ptr<IRemoteConfig> remoteConfig,
                   std::shared_ptr<RemoteConfigSetting> remoteConfigSetting);

  void Initialize() override;
  void Dispose() override;

  bool EnableAds() const { return enableAds_; }
  bool EnableBannerAd() const { return enableBannerAd_; }
  bool EnableInterstitialAd() const { return enableInterstitialAd_; }
  bool EnableMRECAd() const { return enableMRECAd_; }
  bool EnableAOAAd() const { return enableAOAAd_; }
  bool EnableRewardedAd() const { return enableRewardedAd_; }
  bool EnableRewardedInterstitialAd() const { return enableRewardedInterstitialAd_; }
  bool EnableNativeAd() const { return enableNativeAd_; }
  // No key switches it on.
  bool EnableCollapsibleBanner() const { return false; }
  int IntervalLoadAds() const { return intervalLoadAds_; }
  float AOALoadingThreshold() const { return aoaLoadingThreshold_; }
  int MinPauseSecondToShowAoaAd() const { return minPauseSecondToShowAoaAd_; }
  int AOAStartSession() const { return aoaStartSession_; }
  bool UseAoaAdmob() const { return useAoaAdmob_; }
  int InterstitialAdInterval() const { return interstitialAdInterval_; }
  int InterstitialAdStartLevel() const { return interstitialAdStartLevel_; }
  // Refers to the member itself, which the next fetch replaces, so references to its entries must
  // not be kept across a fetch. The list holds at least one entry: an empty text gives one empty
  // string, so empty() does not tell that nothing is set.
  const std::vector<std::string>& InterstitialAdActivePlacements() const {
    return interstitialAdActivePlacements_;
  }
  int DelayFirstInterstitialAdInterval() const { return delayFirstInterstitialAdInterval_; }
  int DelayFirstInterNewSession() const { return delayFirstInterNewSession_; }
  bool ResetInterAdIntervalAfterRewardAd() const { return resetInterAdIntervalAfterRewardAd_; }
  bool IsIntersInsteadAoaResume() const { return isIntersInsteadAoaResume_; }
  // Entries keep their spaces: "a,,b " is held as "a", "" and "b ", and a search for exactly "b"
  // finds nothing. The list is replaced at each fetch, like the interstitial one.
  const std::vector<std::string>& RewardedAdFreePlacements() const {
    return rewardedAdFreePlacements_;
  }
  int CollapsibleBannerADInterval() const { return collapsibleBannerADInterval_; }
  int CollapsibleBannerExpandOnRefreshInterval() const {
    return collapsibleBannerExpandOnRefreshInterval_;
  }
  bool EnableCollapsibleBannerFallback() const { return enableCollapsibleBannerFallback_; }
  bool CollapsibleBannerAutoRefreshEnabled() const { return collapsibleBannerAutoRefreshEnabled_; }
  bool CollapsibleBannerExpandOnRefreshEnabled() const {
    return collapsibleBannerExpandOnRefreshEnabled_;
  }

 private:
  // The signal serves only as a trigger: its payload is ignored and the values are read through
  // remoteConfig_.
  void OnRemoteConfigFetched(const RemoteConfigFetchedSucceededSignal&) { FetchRemoteConfig(); }
  void FetchRemoteConfig();

  std::shared_ptr<framework::SignalBus> signalBus_;
  std::shared_ptr<IRemoteConfig> remoteConfig_;
  std::shared_ptr<RemoteConfigSetting> remoteConfigSetting_;

  // What the getters return before Initialize. FetchRemoteConfig assigns every field from here
  // down, so a new setting needs both an initializer here and a read there.
  bool enableAds_ = true;
  bool enableBannerAd_ = true;
  bool enableInterstitialAd_ = true;
  bool enableMRECAd_ = true;
  bool enableAOAAd_ = true;
  bool enableRewardedAd_ = true;
  bool enableRewardedInterstitialAd_ = true;
  bool enableNativeAd_ = true;
  int intervalLoadAds_ = 5;
  float aoaLoadingThreshold_ = 5;
  int minPauseSecondToShowAoaAd_ = 0;
  int aoaStartSession_ = 2;
  bool useAoaAdmob_ = true;
  int interstitialAdInterval_ = 15;
  int interstitialAdStartLevel_ = 1;
  // One empty entry, the same as splitting an empty text, so the list has the same shape before
  // and after the first read.
  std::vector<std::string> interstitialAdActivePlacements_{""};
  int delayFirstInterstitialAdInterval_ = 0;
  int delayFirstInterNewSession_ = 0;
  bool resetInterAdIntervalAfterRewardAd_ = true;
  bool isIntersInsteadAoaResume_ = false;
  std::vector<std::string> rewardedAdFreePlacements_{""};
  int collapsibleBannerADInterval_ = 0;
  int collapsibleBannerExpandOnRefreshInterval_ = 0;
  bool enableCollapsibleBannerFallback_ = false;
  bool collapsibleBannerAutoRefreshEnabled_ = true;
  bool collapsibleBannerExpandOnRefreshEnabled_ = false;
};

}  // namespace services
