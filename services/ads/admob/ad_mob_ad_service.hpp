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
  static constexpr std::string_view Platform = "admob_sdk";
  static constexpr std::string_view NoAdMessage = "No ad to show";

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
  template <class Ad>
  struct Slot {
    std::shared_ptr<Ad> held;     // loaded, not shown yet
    std::shared_ptr<Ad> showing;  // on screen until it closes or fails
    bool loading = false;
  };

  const AdMobSettings& settings() const { return config_->AdSettings().AdMob(); }
  std::shared_ptr<const AdInfo> InfoOf(const std::string& adUnitId, const char* format) const;
  // The revenue handler of one ad's paid events.
  std::function<void(const platform::sdk::ads_mobile::AdValue&)> TrackAdRevenue(
      std::string format, std::string placement, std::string adUnit);
  void AttachCollapsibleHandlers();
  template <class Ad>
  static void EndShow(Slot<Ad>& slot);

  std::shared_ptr<ThirdPartiesConfig> config_;
  std::shared_ptr<framework::SignalBus> signalBus_;
  std::shared_ptr<IAnalyticServices> analyticServices_;
  std::shared_ptr<platform::sdk::ads_mobile::IMobileAds> sdk_;
  std::shared_ptr<platform::storage::IPlayerPrefs> prefs_;
  std::shared_ptr<platform::IMonotonicClock> clock_;
  std::shared_ptr<platform::IRandom> random_;
  // Load and show callbacks check it: the SDK may answer after the service is gone.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

  std::shared_ptr<platform::sdk::ads_mobile::IBannerView> bannerView_;
  Slot<platform::sdk::ads_mobile::IInterstitialAd> interstitial_;
  Slot<platform::sdk::ads_mobile::IRewardedAd> rewarded_;
  bool isAvailableShowCollapsibleBanner_ = false;
  std::shared_ptr<platform::sdk::ads_mobile::IBannerView> collapsibleBannerView_;
  std::string collapsibleBannerGuid_;
};

}  // namespace services
