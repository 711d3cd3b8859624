#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "framework/lifecycle/i_initializable.hpp"
#include "framework/signals/signal_bus.hpp"
#include "platform/core/monotonic_clock.hpp"
#include "platform/core/random.hpp"
#include "platform/di/deps.hpp"
#include "platform/sdk/ads_mobile/mobile_ads.hpp"
#include "platform/storage/player_prefs.hpp"
#include "services/ads/ad_info.hpp"
#include "services/ads/admob/ad_mob_ad_reports.hpp"
#include "services/ads/admob/ad_mob_full_screen_ad.hpp"
#include "services/ads/i_ad_load_service.hpp"
#include "services/ads/i_ad_services.hpp"
#include "services/ads/i_collapsible_banner_ad.hpp"
#include "services/ads/settings/third_parties_config.hpp"
#include "services/analytics/i_analytic_services.hpp"

namespace services {

// Banner, collapsible banner, interstitial and rewarded ads through Google Mobile Ads. One ad
// object per format, always loaded with the format's default unit; placements only label the
// signals. At most one load per format is in flight, and an ad on screen is never destroyed by
// the next load. Every called show ends with a closed or display-failure signal, also when there
// is nothing to show. The SDK is started (and set to raise events on the main thread) by the
// app-open service. Main thread only.
class AdMobAdService final : public IAdServices,
                             public IAdLoadService,
                             public framework::IInitializable,
                             public ICollapsibleBannerAd {
 public:
  static constexpr std::string_view Platform = kAdMobPlatform;
  static constexpr std::string_view NoAdMessage = FullScreenAdSlot<InterstitialFormat>::NoAdMessage;

  using Dependencies =
      platform::di::Deps<ThirdPartiesConfig, framework::SignalBus, IAnalyticServices,
                         platform::sdk::ads_mobile::IMobileAds, platform::storage::IPlayerPrefs,
                         platform::IMonotonicClock, platform::IRandom>;
  using Interfaces = platform::di::Types<IAdServices, IAdLoadService, framework::IInitializable,
                                         ICollapsibleBannerAd>;

  AdMobAdService(std::shared_ptr<ThirdPartiesConfig> config,
                 std::shared_ptr<framework::SignalBus> signalBus,
                 std::shared_ptr<IAnalyticServices> analyticServices,
                 std::shared_ptr<platform::sdk::ads_mobile::IMobileAds> sdk,
                 std::shared_ptr<platform::storage::IPlayerPrefs> prefs,
                 std::shared_ptr<platform::IMonotonicClock> clock,
                 std::shared_ptr<platform::IRandom> random);
  ~AdMobAdService() override;

  void Initialize() override {}

  std::string AdPlatform() const override { return std::string(Platform); }
  std::string_view ServiceClassName() const override;
  const services::AdNetworkSettings& AdNetworkSettings() const override { return settings(); }
  bool IsAdsInitialized() const override { return true; }
  // Made once; later requests only move and show it (their size is not applied).
  void ShowBannerAd(BannerAdsPosition bannerAdsPosition, int width, int height) override;
  void HideBannedAd() override;
  void DestroyBannerAd() override;
  // The same answer for every placement.
  bool IsInterstitialAdReady(const std::string& place) override;
  void ShowInterstitialAd(const std::string& place) override;
  bool IsRewardedAdReady(const std::string& place) override;
  void ShowRewardedAd(const std::string& place, std::function<void()> onCompleted,
                      std::function<void()> onFailed) override;
  void RemoveAds() override;
  bool IsRemoveAds() const override;

  void LoadRewardAds(const std::string& place) override;
  bool TryGetRewardPlacementId(const std::string& placement, std::string& id) const override;
  void LoadInterstitialAd(const std::string& place) override;
  bool TryGetInterstitialPlacementId(const std::string& placement, std::string& id) const override;

  void ShowCollapsibleBannerAd(bool useNewGuid, BannerAdsPosition bannerAdsPosition) override;
  void DestroyCollapsibleBannerAd() override;

 private:
  const AdMobSettings& settings() const { return config_->AdSettings().AdMob(); }
  // The revenue handler of one ad's paid events.
  std::function<void(const platform::sdk::ads_mobile::AdValue&)> TrackAdRevenue(
      std::string format, std::string placement, std::string adUnit);
  void AttachCollapsibleHandlers();
  // A format's load of `unit` for `place`, unless its ad is held and can show.
  template <class Format, class Ad>
  void Load(AdMobFullScreenAd<Format, Ad>& ad, const std::string& place, const std::string& unit);
  template <class Format, class Ad>
  void Show(AdMobFullScreenAd<Format, Ad>& ad, const std::string& place, const std::string& unit,
            std::function<void()> onCompleted = {}, std::function<void()> onFailed = {});

  std::shared_ptr<ThirdPartiesConfig> config_;
  std::shared_ptr<framework::SignalBus> signalBus_;
  std::shared_ptr<IAnalyticServices> analyticServices_;
  std::shared_ptr<platform::sdk::ads_mobile::IMobileAds> sdk_;
  std::shared_ptr<platform::storage::IPlayerPrefs> prefs_;
  std::shared_ptr<platform::IMonotonicClock> clock_;
  std::shared_ptr<platform::IRandom> random_;

  std::shared_ptr<platform::sdk::ads_mobile::IBannerView> bannerView_;
  AdMobFullScreenAd<InterstitialFormat, platform::sdk::ads_mobile::IInterstitialAd> interstitial_;
  AdMobFullScreenAd<RewardedFormat, platform::sdk::ads_mobile::IRewardedAd> rewarded_;
  bool isAvailableShowCollapsibleBanner_ = false;
  std::shared_ptr<platform::sdk::ads_mobile::IBannerView> collapsibleBannerView_;
  std::string collapsibleBannerGuid_;
};

}  // namespace services
