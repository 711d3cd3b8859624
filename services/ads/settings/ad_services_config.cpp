/*
 * Copies the remote settings into plain members, so that the getters answer without a lookup.
 * Initialize subscribes to the fetch signal and then reads once; each later signal runs the same
 * full read again, so no value is merged with its previous one. Dispose ends the subscription and
 * leaves the last values in place.
 */
#include "services/ads/settings/ad_services_config.hpp"

#include <string_view>

#include "services/remote_config/remote_config_helpers.hpp"

namespace services {
namespace {

// Split at every comma, keeping empty entries and not trimming ("" gives one empty entry).
std::vector<std::string> SplitAtCommas(std::string_view text) {
  std::vector<std::string> parts;
  while (true) {
    const auto comma = text.find(',');
    // At the last entry comma is npos, and substr(0, npos) takes the whole rest: "a,,b " gives
    // "a", "" and "b ".
    parts.emplace_back(text.substr(0, comma));
    if (comma == std::string_view::npos) return parts;
    // Drops the comma as well. When it was the last character the rest is empty and the next round
    // adds one more empty entry, so "a," gives "a" and "".
    text.remove_prefix(comma + 1);
  }
}

}  // namespace

AdServicesConfig::AdServicesConfig(std::shared_ptr<framework::SignalBus> signalBus,
                                   std::shared_ptr<IRemoteConfig> remoteConfig,
                                   std::shared_ptr<RemoteConfigSetting> remoteConfigSetting)
    : signalBus_(std::move(signalBus)),
      remoteConfig_(std::move(remoteConfig)),
      remoteConfigSetting_(std::move(remoteConfigSetting)) {}

void AdServicesConfig::Initialize() {
  // Subscribed before the first read, so that a fetch signalled after that read still refreshes
  // the values.
  signalBus_->Subscribe(this, &AdServicesConfig::OnRemoteConfigFetched);
  FetchRemoteConfig();
}

void AdServicesConfig::Dispose() {
  // The Try form lets Dispose run twice, as the test does.
  signalBus_->TryUnsubscribe(this, &AdServicesConfig::OnRemoteConfigFetched);
}

void AdServicesConfig::FetchRemoteConfig() {
  IRemoteConfig& remote = *remoteConfig_;
  const RemoteConfigSetting& table = *remoteConfigSetting_;
  const auto boolOf = [&](std::string_view key) {
    return RemoteConfigHelpers::GetBoolRemoteValue(remote, table, key);
  };
  const auto intOf = [&](std::string_view key) {
    return RemoteConfigHelpers::GetIntRemoteValue(remote, table, key);
  };
  // Read first, because the per-format switches below are combined with this new value and not
  // with the one from an earlier read.
  enableAds_ = boolOf("enable_ads");
  enableBannerAd_ = boolOf("enable_banner_ad") && enableAds_;
  enableInterstitialAd_ = boolOf("enable_interstitial_ad") && enableAds_;
  enableMRECAd_ = boolOf("enable_mrec_ad") && enableAds_;
  enableAOAAd_ = boolOf("enable_aoa_ad") && enableAds_;
  enableRewardedAd_ = boolOf("enable_rewarded_ad") && enableAds_;
  enableRewardedInterstitialAd_ = boolOf("enable_rewarded_interstitial_ad") && enableAds_;
  enableNativeAd_ = boolOf("enable_native_ad") && enableAds_;
  intervalLoadAds_ = intOf("interval_load_ads");
  aoaLoadingThreshold_ =
      RemoteConfigHelpers::GetFloatRemoteValue(remote, table, "aoa_loading_threshold");
  minPauseSecondToShowAoaAd_ = intOf("min_pause_second_to_show_aoa_ad");
  aoaStartSession_ = intOf("aoa_start_session");
  useAoaAdmob_ = boolOf("use_aoa_admob");
  interstitialAdInterval_ = intOf("interstitial_ad_interval");
  interstitialAdStartLevel_ = intOf("interstitial_ad_start_level");
  interstitialAdActivePlacements_ = SplitAtCommas(RemoteConfigHelpers::GetStringRemoteValue(
      remote, table, "interstitial_ad_active_placements"));
  delayFirstInterstitialAdInterval_ = intOf("delay_first_inters_ad_interval");
  delayFirstInterNewSession_ = intOf("delay_first_inters_new_session");
  resetInterAdIntervalAfterRewardAd_ = boolOf("reset_inter_ad_interval_after_reward_ad");
  isIntersInsteadAoaResume_ = boolOf("is_inters_instead_aoa_resume");
  // The key is matched by its text, and the test feeds it with this same spelling, so the two have
  // to change together.
  rewardedAdFreePlacements_ = SplitAtCommas(
      RemoteConfigHelpers::GetStringRemoteValue(remote, table, "Rewared_ad_free_placements"));
  collapsibleBannerADInterval_ = intOf("colapsible_banner_ad_interval");
  collapsibleBannerExpandOnRefreshInterval_ =
      intOf("collapsible_banner_expand_on_refresh_interval");
  enableCollapsibleBannerFallback_ = boolOf("enable_collapsible_banner_fallback");
  collapsibleBannerAutoRefreshEnabled_ = boolOf("collapsible_banner_auto_refresh_enabled");
  collapsibleBannerExpandOnRefreshEnabled_ = boolOf("collapsible_banner_expand_on_refresh_enabled");
}

}  // namespace services
