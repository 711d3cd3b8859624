#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/application/application_pause_signal.hpp"
#include "framework/lifecycle/i_initializable.hpp"
#include "framework/lifecycle/i_tickable.hpp"
#include "framework/log_service.hpp"
#include "framework/signals/signal_bus.hpp"
#include "metagame/ads/ad_service_order.hpp"
#include "metagame/ads/ad_type.hpp"
#include "metagame/controllers/tavex_ads_controller.hpp"
#include "metagame/controllers/tavex_game_session_data_controller.hpp"
#include "metagame/controllers/tavex_level_data_controller.hpp"
#include "metagame/ui/toast_controller.hpp"
#include "platform/core/cancellation.hpp"
#include "platform/core/date_time.hpp"
#include "platform/core/system_clock.hpp"
#include "platform/core/task.hpp"
#include "platform/di/deps.hpp"
#include "screenflow/screens/i_screen_manager.hpp"
#include "services/ads/ad_signals.hpp"
#include "services/ads/i_ad_services.hpp"
#include "services/ads/i_aoa_ad_service.hpp"
#include "services/ads/i_collapsible_banner_ad.hpp"
#include "services/ads/i_mrec_ad_service.hpp"
#include "services/ads/settings/ad_services_config.hpp"
#include "services/ads/settings/third_parties_config.hpp"

namespace metagame {

// The ad policy: every screen asks it for banners, interstitials and rewarded ads by placement,
// and it decides on its own when an app-open ad is shown (on the first open and on a return from
// the background). It chooses among the ad services, applies the remote switches and limits and
// the authored ad settings, announces each decision on the bus and counts the ads it starts.
// Every interstitial request ends with its callback (true once the ad closed, false when nothing
// was shown or it failed to display). Main thread only; it lives for the whole run.
class TavexAdServiceWrapper : public framework::IInitializable, public framework::ITickable {
 public:
  using Dependencies =
      platform::di::Deps<framework::ILogService, services::AdServicesConfig, framework::SignalBus,
                         platform::di::All<services::IAdServices>,
                         platform::di::All<services::IMRECAdService>, TavexAdsController,
                         TavexGameSessionDataController, platform::di::All<services::IAOAAdService>,
                         ToastController, TavexLevelDataController, services::ThirdPartiesConfig,
                         screenflow::IScreenManager, services::ICollapsibleBannerAd,
                         platform::di::All<AdServiceOrder>, platform::ISystemClock>;
  using Interfaces = platform::di::Types<framework::IInitializable, framework::ITickable>;

  TavexAdServiceWrapper(std::shared_ptr<framework::ILogService> logService,
                        std::shared_ptr<services::AdServicesConfig> adServicesConfig,
                        std::shared_ptr<framework::SignalBus> signalBus,
                        std::vector<std::shared_ptr<services::IAdServices>> adServices,
                        std::vector<std::shared_ptr<services::IMRECAdService>> mrecAdServices,
                        std::shared_ptr<TavexAdsController> adsController,
                        std::shared_ptr<TavexGameSessionDataController> gameSessionDataController,
                        std::vector<std::shared_ptr<services::IAOAAdService>> aoaAdServices,
                        std::shared_ptr<ToastController> toastController,
                        std::shared_ptr<TavexLevelDataController> levelDataController,
                        std::shared_ptr<services::ThirdPartiesConfig> thirdPartiesConfig,
                        std::shared_ptr<screenflow::IScreenManager> screenManager,
                        std::shared_ptr<services::ICollapsibleBannerAd> collapsibleBannerAd,
                        std::vector<std::shared_ptr<AdServiceOrder>> adServiceOrders,
                        std::shared_ptr<platform::ISystemClock> clock);
  ~TavexAdServiceWrapper() override;

  void Initialize() override;
  void Tick() override;

  // Starts the banner flow and returns at once.
  virtual void ShowBannerAd(int width = 320, int height = 50, bool forceShowMediation = false);
  virtual void HideBannerAd();
  // True when an interstitial is being shown (or will be, after the break-ads popup).
  virtual bool ShowInterstitialAd(const std::string& place,
                                  std::function<void(bool)> onShowInterstitialFinished = {},
                                  bool force = false);
  virtual void ShowRewardedAd(const std::string& place, std::function<void()> onComplete,
                              std::function<void()> onFail = {});
  virtual bool IsRewardedAdReady(const std::string& place);

  // The interstitial gates alone, in their order; `force` lifts only the play-time gate.
  bool CanShowInterstitialAd(const std::string& place, bool force = false);
  void RemoveAds();
  bool IsRemovedAds() const;

  bool IsOpenedAOAFirstOpen() const { return isOpenedAOAFirstOpen_; }
  double LoadingTimeToShowAOA() const { return adServicesConfig_->AOALoadingThreshold(); }
  services::BannerLoadStrategy BannerLoadStrategy() const {
    return thirdPartiesConfig_->AdSettings().BannerLoadStrategy();
  }
  // Seconds played since the last interstitial (or reset).
  float TotalNoAdsPlayingTime() const { return totalNoAdsPlayingTime_; }

 private:
  // Subscribes a handler for the policy's life (the bus forgets it when the policy goes).
  template <class TSignal, class Method>
  void Listen(Method method) {
    signalBus_->Subscribe<TSignal>(this, method);
    unsubscribes_.push_back([this, method] { signalBus_->Unsubscribe<TSignal>(this, method); });
  }
  const services::AdSettings& Settings() const { return thirdPartiesConfig_->AdSettings(); }
  double SecondsSince(platform::DateTime time) const;

  void CheckShowFirstOpen();
  void ShowAOAAdsIfAvailable(bool isFirstOpen);
  void OnApplicationPause(const framework::ApplicationPauseSignal& signal);
  void ShownAdInDifferentProcessHandler();
  void CloseAdInDifferentProcessHandler();
  platform::Task<> ClearGuardAfterDelay();

  platform::Task<> ShowAfterBreakAds(std::shared_ptr<services::IAdServices> service,
                                     std::string place);
  // Logs every service's readiness for the request, then gives the first ready one of `ranked`.
  std::shared_ptr<services::IAdServices> ChooseReady(
      const char* request, const std::string& place,
      const std::vector<std::shared_ptr<services::IAdServices>>& ranked,
      bool (services::IAdServices::*isReady)(const std::string&));
  void InternalShowInterstitial(services::IAdServices& service, const std::string& place);
  void OnInterstitialDisplayed();
  void OnInterstitialClosed();
  void OnInterstitialDisplayedFailed();
  void FinishInterstitial(bool shown);

  platform::Task<> ShowBannerFlow(int width, int height, bool forceShowMediation);
  void HideCollapsibleBanner();
  void ScheduleCollapsibleRefresh();
  platform::Task<> RefreshCollapsibleAfter(double seconds, platform::CancellationToken token);
  void OnCollapsibleBannerLoadFailed();
  void OnBannerPresented();

  std::shared_ptr<framework::ILogService> logService_;
  std::shared_ptr<services::AdServicesConfig> adServicesConfig_;
  std::shared_ptr<framework::SignalBus> signalBus_;
  const std::vector<std::shared_ptr<services::IAdServices>> adServices_;
  const std::vector<std::shared_ptr<services::IMRECAdService>> mrecAdServices_;
  std::shared_ptr<TavexAdsController> adsController_;
  std::shared_ptr<TavexGameSessionDataController> gameSessionDataController_;
  const std::vector<std::shared_ptr<services::IAOAAdService>> aoaAdServices_;
  std::shared_ptr<ToastController> toastController_;
  std::shared_ptr<TavexLevelDataController> levelDataController_;
  std::shared_ptr<services::ThirdPartiesConfig> thirdPartiesConfig_;
  std::shared_ptr<screenflow::IScreenManager> screenManager_;
  std::shared_ptr<services::ICollapsibleBannerAd> collapsibleBannerAd_;
  std::shared_ptr<platform::ISystemClock> clock_;

  std::shared_ptr<services::IAdServices> bannerAdService_;
  std::vector<std::shared_ptr<services::IAdServices>> interstitialAdServices_;
  std::vector<std::shared_ptr<services::IAdServices>> rewardedAdServices_;

  float totalNoAdsPlayingTime_ = 0;
  int totalInterstitialAdsShowedInSession_ = 0;
  std::function<void(bool)> onInterstitialFinishedAction_;
  bool isShowBannerAd_ = false;
  platform::DateTime lastCollapsibleBannerChangeGuid_ = platform::DateTime::MinValue();
  bool previousCollapsibleBannerAdLoadedFail_ = false;
  bool isRefreshingCollapsible_ = false;
  std::unique_ptr<platform::CancellationTokenSource> refreshCollapsibleCts_;
  platform::DateTime startLoadingAOATime_;
  platform::DateTime startBackgroundTime_;
  bool isResumedFromAnotherServices_ = false;
  bool isCheckedShowFirstOpen_ = false;
  bool isOpenedAOAFirstOpen_ = false;
  bool isFiredFirstOpenEligibleSignal_ = false;
  std::uint64_t lastFirstOpenLogState_ = ~std::uint64_t{0};
  std::vector<std::function<void()>> unsubscribes_;
  // Cancelled with the policy: no background flow resumes into it.
  platform::CancellationTokenSource lifetime_;
};

}  // namespace metagame
