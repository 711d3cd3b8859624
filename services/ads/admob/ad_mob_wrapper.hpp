#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/lifecycle/i_initializable.hpp"
#include "framework/log_service.hpp"
#include "framework/signals/signal_bus.hpp"
#include "platform/core/cancellation.hpp"
#include "platform/core/system_clock.hpp"
#include "platform/core/task.hpp"
#include "platform/di/deps.hpp"
#include "platform/sdk/ads_mobile/mobile_ads.hpp"
#include "services/ads/ad_info.hpp"
#include "services/ads/admob/ad_mob_full_screen_ad.hpp"
#include "services/ads/i_ad_services.hpp"
#include "services/ads/i_aoa_ad_service.hpp"
#include "services/ads/i_mrec_ad_service.hpp"
#include "services/ads/settings/ad_services_config.hpp"
#include "services/ads/settings/third_parties_config.hpp"
#include "services/analytics/i_analytic_services.hpp"
#include "services/consent/i_ad_consent.hpp"

namespace services {

// App-open ads through Google Mobile Ads, and the start of that SDK for both AdMob services: it
// sets the SDK to raise its events on the main thread and, once consent is settled, initialises
// it. One loaded ad is kept for up to four hours (an expired one is replaced when next asked
// for); a failed load is retried after 8 s, doubling up to 64 s. Main thread only.
class AdMobWrapper final : public IAOAAdService,
                           public IMRECAdService,
                           public framework::IInitializable {
 public:
  using Dependencies =
      platform::di::Deps<framework::ILogService, framework::SignalBus,
                         platform::di::All<IAdServices>, IAnalyticServices, ThirdPartiesConfig,
                         AdServicesConfig, platform::sdk::ads_mobile::IMobileAds,
                         platform::ISystemClock, IAdConsent>;
  using Interfaces = platform::di::Types<IAOAAdService, IMRECAdService, framework::IInitializable>;

  AdMobWrapper(std::shared_ptr<framework::ILogService> logService,
               std::shared_ptr<framework::SignalBus> signalBus,
               std::vector<std::shared_ptr<IAdServices>> adServices,
               std::shared_ptr<IAnalyticServices> analyticServices,
               std::shared_ptr<ThirdPartiesConfig> config,
               std::shared_ptr<AdServicesConfig> adServicesConfig,
               std::shared_ptr<platform::sdk::ads_mobile::IMobileAds> sdk,
               std::shared_ptr<platform::ISystemClock> clock, std::shared_ptr<IAdConsent> consent);
  ~AdMobWrapper() override;

  // Checks the AdMob unit ids, then starts the SDK. Duplicate ids are reported and leave AdMob's
  // app-open ads off; the services after this one still start.
  void Initialize() override;
  // Throws std::invalid_argument naming the first duplicate among the AdMob unit ids.
  void VerifySetting() const;

  std::string_view ServiceClassName() const override;
  bool IsAOAReady() override;
  void ShowAOAAds() override;
  void HideAllMREC() override {}

  bool IsShowingAOAAd() const { return appOpen_.Slot().IsOnScreen(); }
  void SetIsShowingAOAAd(bool showing) { appOpen_.Slot().SetOnScreen(showing); }
  // The wait after the next failed load, in seconds.
  int CurrentAOASleepLoadingTime() const { return appOpen_.Slot().CurrentRetryWait(); }

 private:
  const AdMobSettings& settings() const { return config_->AdSettings().AdMob(); }
  platform::Task<> Init(platform::CancellationToken token);
  void LoadAppOpenAd();
  platform::Task<> RetryAfter(int seconds, platform::CancellationToken token);
  // Held, and loaded less than four hours before `now`.
  bool IsAoaAdAvailable(platform::DateTime now) const;
  // The log lines of a shown ad, written before its signals.
  void AttachLogLines(platform::sdk::ads_mobile::IAppOpenAd& ad);
  std::shared_ptr<const AdInfo> Info() const;

  std::shared_ptr<framework::ILogService> logService_;
  std::shared_ptr<framework::SignalBus> signalBus_;
  std::vector<std::shared_ptr<IAdServices>> adServices_;
  std::shared_ptr<IAnalyticServices> analyticServices_;
  std::shared_ptr<ThirdPartiesConfig> config_;
  std::shared_ptr<AdServicesConfig> adServicesConfig_;
  std::shared_ptr<platform::sdk::ads_mobile::IMobileAds> sdk_;
  std::shared_ptr<platform::ISystemClock> clock_;
  std::shared_ptr<IAdConsent> consent_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

  AdMobFullScreenAd<AppOpenFormat, platform::sdk::ads_mobile::IAppOpenAd> appOpen_;
  platform::DateTime loadedTime_;  // of the held ad
  bool started_ = false;           // the SDK's initialisation has answered
  platform::CancellationTokenSource lifetime_;
};

}  // namespace services
