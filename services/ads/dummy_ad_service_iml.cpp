/*
 * Answers ad requests with log lines instead of ads. The one effect that outlasts a call is the
 * removal mark in the player prefs, which RemoveAds writes and IsRemoveAds looks for. A rewarded
 * show counts as earned at once, inside the call.
 */
#include "services/ads/dummy_ad_service_iml.hpp"

#include <fmt/format.h>

#include <array>

#include "services/ads/remove_ads_keys.hpp"

namespace services {
namespace {

std::string_view NameOf(BannerAdsPosition position) {
  // Indexed by the enum's numeric value, so the names must keep the order of BannerAdsPosition. 2
  // gives TopLeft; 6, or -1 wrapped to a huge size_t, gives Bottom.
  static constexpr std::array<std::string_view, 6> kNames{"Top",      "Bottom",     "TopLeft",
                                                          "TopRight", "BottomLeft", "BottomRight"};
  const auto index = static_cast<std::size_t>(position);
  return index < kNames.size() ? kNames[index] : "Bottom";
}

}  // namespace

void DummyAdServiceIml::ShowBannerAd(BannerAdsPosition bannerAdsPosition, int, int) {
  logService_->Log(fmt::format("Dummy show banner ad ay {0}", NameOf(bannerAdsPosition)));
}

void DummyAdServiceIml::HideBannedAd() { logService_->Log("Dummy hide banner ad"); }

void DummyAdServiceIml::DestroyBannerAd() { logService_->Log("Dummy destroy banner ad"); }

void DummyAdServiceIml::ShowInterstitialAd(const std::string& place) {
  logService_->Log("Dummy show Interstitial ad at " + place);
}

void DummyAdServiceIml::ShowRewardedAd(const std::string& place, std::function<void()> onCompleted,
                                       std::function<void()>) {
  if (onCompleted) onCompleted();
  logService_->Log(fmt::format("Dummy show Reward ad at {0} then do {1}", place,
                               onCompleted ? "the completion callback" : "nothing"));
}

void DummyAdServiceIml::RemoveAds() {
  prefs_->SetInt(RemoveAdsKeys::MaxRemoveAdsKey, RemoveAdsKeys::MaxRemoveAdsValue);
  logService_->Log("Dummy remove Ads");
}

bool DummyAdServiceIml::IsRemoveAds() const {
  // The key's presence decides, whatever value is stored under it.
  return prefs_->HasKey(RemoveAdsKeys::MaxRemoveAdsKey);
}

}  // namespace services
