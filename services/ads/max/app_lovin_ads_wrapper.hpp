/*
 * Splits MAX ads between two owners: interstitial, rewarded and app-open ads each live in a
 * MaxFullScreenAd, which registers the SDK callbacks and fires the signals, while banner and MREC
 * state is kept in the service itself. Initialize only begins start-up, so callers poll
 * IsAdsInitialized. From then on a placement name is resolved to a unit id, the unit goes to the
 * SDK, and results come back as signals, for rewarded shows also through the caller's callbacks.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/lifecycle/i_initializable.hpp"
#include "framework/log_service.hpp"
#include "framework/signals/signal_bus.hpp"
#include "platform/core/cancellation.hpp"
#include "platform/core/disposable.hpp"
#include "platform/core/task.hpp"
#include "platform/di/deps.hpp"
#include "platform/sdk/ads_max/max_sdk.hpp"
#include "platform/storage/player_prefs.hpp"
#include "services/ads/ad_info.hpp"
#include "services/ads/banner_size.hpp"
#include "services/ads/i_ad_load_service.hpp"
#include "services/ads/i_ad_services.hpp"
#include "services/ads/i_aoa_ad_service.hpp"
#include "services/ads/i_mrec_ad_service.hpp"
#include "services/ads/load_backoff.hpp"
#include "services/ads/max/max_full_screen_ad.hpp"
#include "services/ads/settings/third_parties_config.hpp"
#include "services/consent/i_ad_consent.hpp"

namespace services {

// Banner, MREC, interstitial, rewarded and app-open ads through AppLovin MAX, reported as the ad
// signals. A placement takes the format's default unit only when it is the default placement;
// a named placement needs its own unit in the settings. Every called show ends with a closed or
// display-failure signal, also when there is nothing to show. Main thread only.
class AppLovinAdsWrapper : public IAdServices,
                           public IMRECAdService,
                           public framework::IInitializable,
                           public platform::IDisposable,
                           public IAdLoadService,
                           public IAOAAdService {
 public:
  static constexpr std::string_view Platform = kMaxPlatform;
  static constexpr std::string_view NoAdMessage = FullScreenAdSlot<InterstitialFormat>::NoAdMessage;

  using Dependencies = platform::di::Deps<framework::ILogService, framework::SignalBus,
                                          ThirdPartiesConfig, platform::sdk::ads_max::IMaxSdk,
                                          platform::storage::IPlayerPrefs, IAdConsent>;
  using Interfaces = platform::di::Types<IAdServices, IMRECAdService, framework::IInitializable,
                                         platform::IDisposable, IAdLoadService, IAOAAdService>;

  AppLovinAdsWrapper(std::shared_ptr<framework::ILogService> logService,
                     std::shared_ptr<framework::SignalBus> signalBus,
                     std::shared_ptr<ThirdPartiesConfig> config,
                     std::shared_ptr<platform::sdk::ads_max::IMaxSdk> sdk,
                     std::shared_ptr<platform::storage::IPlayerPrefs> prefs,
                     std::shared_ptr<IAdConsent> consent);
  ~AppLovinAdsWrapper() override;

  // Once consent is settled: the SDK key, initialisation, then every format's set-up.
  void Initialize() override;
  // Removes every handler it registered.
  void Dispose() override;

  std::string AdPlatform() const override { return std::string(Platform); }
  std::string_view ServiceClassName() const override;
  const services::AdNetworkSettings& AdNetworkSettings() const override { return settings(); }
  bool IsAdsInitialized() const override { return isInit_; }
  // Creates the view only when position or size differs from the last show. Bottom 320x50 asked
  // twice gives one creation and two shows; Top 320x50 after that creates again.
  void ShowBannerAd(BannerAdsPosition bannerAdsPosition, int width, int height) override;
  void HideBannedAd() override;
  void DestroyBannerAd() override;
  bool IsInterstitialAdReady(const std::string& place) override;
  void ShowInterstitialAd(const std::string& place) override;
  bool IsRewardedAdReady(const std::string& place) override;
  // One callback pair is kept at a time. A second show while an ad is on screen replaces the pair,
  // so the first caller's callbacks never run. The callback runs before the signal that reports
  // the same outcome.
  void ShowRewardedAd(const std::string& place, std::function<void()> onCompleted,
                      std::function<void()> onFailed) override;
  // Recorded in the preferences. Later banner shows create nothing, but an interstitial asked for
  // by name or default still shows.
  void RemoveAds() override;
  bool IsRemoveAds() const override;

  void LoadRewardAds(const std::string& place) override;
  bool TryGetRewardPlacementId(const std::string& placement, std::string& id) const override;
  void LoadInterstitialAd(const std::string& place) override;
  bool TryGetInterstitialPlacementId(const std::string& placement, std::string& id) const override;

  // False while an app-open ad is on screen, even when the next one has already loaded behind it.
  bool IsAOAReady() override;
  void ShowAOAAds() override;
  void HideAllMREC() override;

  bool IsShowingAOAAd() const { return appOpen_.IsOnScreen(); }

  static platform::sdk::ads_max::MaxAdPosition ConvertToBannerAdPosition(
      BannerAdsPosition position);

 protected:
  virtual void InternalCreateBanner(const std::string& adUnitId, BannerAdsPosition position,
                                    BannerSize size);
  // MaxFullScreenAd reloads through a function meant for this overridable load: once for the
  // default placement at set-up, then for the shown placement after each close.
  virtual void InternalLoadInterstitialAd(const AdPlacement& placement);
  virtual void InternalLoadRewarded(const AdPlacement& placement);

 private:
  using MaxAdInfo = platform::sdk::ads_max::MaxAdInfo;
  using MaxErrorInfo = platform::sdk::ads_max::MaxErrorInfo;

  const AppLovinSettings& settings() const { return config_->AdSettings().AppLovin(); }
  // Suspends until consent is settled, so Initialize can return with isInit_ still false.
  platform::Task<> StartUp(platform::CancellationToken token);
  void SetUpBanners();
  // Works per unit id, not per placement: two placements sharing one unit lead to a single
  // CreateMRec.
  void SetUpMRecs();
  void SetUpAppOpen();
  std::string BannerId() const;
  // The unit of an interstitial or rewarded placement (empty when it has none), written into
  // `unit`.
  template <class Format>
  void UnitOf(const AdPlacement& placement, std::string& unit) const;
  // Takes the id by value because the coroutine outlives the call that starts it; a reference
  // could dangle during the wait.
  platform::Task<> ReloadMRecAfter(std::string adUnitId, int seconds,
                                   platform::CancellationToken token);
  // Registers `handler` on `event` and remembers how to remove it.
  template <class Event, class Handler>
  void On(Event& event, Handler handler);

  std::shared_ptr<framework::ILogService> logService_;
  std::shared_ptr<framework::SignalBus> signalBus_;
  std::shared_ptr<ThirdPartiesConfig> config_;
  std::shared_ptr<platform::sdk::ads_max::IMaxSdk> sdk_;
  std::shared_ptr<platform::storage::IPlayerPrefs> prefs_;
  std::shared_ptr<IAdConsent> consent_;

  // These three hold plain references to the bus, SDK and log, and their destructors still reach
  // into the SDK's events. The shared pointers must stay declared above them, since members are
  // destroyed in reverse order.
  MaxFullScreenAd<InterstitialFormat> interstitial_;
  MaxFullScreenAd<RewardedFormat> rewarded_;
  MaxFullScreenAd<AppOpenFormat> appOpen_;
  std::vector<std::string> idMRecCreating_;
  // A separate back-off for each unit keeps one failing unit from lengthening another's wait.
  std::map<std::string, LoadBackoff> mrecBackoff_;  // by unit id
  std::map<std::string, std::pair<BannerAdsPosition, BannerSize>> placementToBanner_;
  bool isInit_ = false;
  // Covers handlers added through On here; each MaxFullScreenAd keeps its own removal list.
  std::vector<std::function<void()>> removeHandlers_;
  platform::CancellationTokenSource lifetime_;
};

}  // namespace services
