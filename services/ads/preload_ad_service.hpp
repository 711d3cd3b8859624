#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/lifecycle/i_initializable.hpp"
#include "framework/lifecycle/i_tickable.hpp"
#include "framework/signals/signal_bus.hpp"
#include "platform/core/cancellation.hpp"
#include "platform/core/disposable.hpp"
#include "platform/core/task.hpp"
#include "platform/di/deps.hpp"
#include "services/ads/ad_signals.hpp"
#include "services/ads/i_ad_load_service.hpp"
#include "services/ads/i_aoa_ad_service.hpp"
#include "services/ads/settings/ad_services_config.hpp"
#include "services/analytics/i_analytic_services.hpp"
#include "services/analytics/un_scale_in_game_stop_watch_manager.hpp"
#include "services/consent/i_ad_consent.hpp"

namespace services {

// Keeps interstitial and rewarded ads loaded on every ad service that loads: a pass every
// "interval_load_ads" seconds of game time (once consent is settled), and again for the
// placement of an ad that just closed. Reports how long each ad took to become ready.
class PreloadAdService final : public framework::IInitializable,
                               public framework::ITickable,
                               public platform::IDisposable {
 public:
  using Dependencies =
      platform::di::Deps<platform::di::All<IAdLoadService>, AdServicesConfig, framework::SignalBus,
                         IAnalyticServices, platform::di::All<IAOAAdService>,
                         UnScaleInGameStopWatchManager, IAdConsent>;
  using Interfaces =
      platform::di::Types<framework::IInitializable, framework::ITickable, platform::IDisposable>;

  PreloadAdService(std::vector<std::shared_ptr<IAdLoadService>> adLoadServices,
                   std::shared_ptr<AdServicesConfig> adServicesConfig,
                   std::shared_ptr<framework::SignalBus> signalBus,
                   std::shared_ptr<IAnalyticServices> analyticServices,
                   std::vector<std::shared_ptr<IAOAAdService>> aoaAdServices,
                   std::shared_ptr<UnScaleInGameStopWatchManager> stopWatchManager,
                   std::shared_ptr<IAdConsent> consent);
  ~PreloadAdService() override;

  void Initialize() override;
  void Tick() override;
  // Removes the subscriptions and stops the load loop.
  void Dispose() override;

 private:
  using Key = std::pair<IAdLoadService*, std::string>;

  platform::Task<> LoadAdsInterval(platform::CancellationToken token);
  void LoadAdsOneTime(IAdLoadService& service);
  void LoadAllInterAds(IAdLoadService& service);
  void LoadAllRewardAds(IAdLoadService& service);
  void LoadInterstitial(IAdLoadService& service, const std::string& placement);
  void LoadReward(IAdLoadService& service, const std::string& placement);
  void LoadInterAdsAfterShow(const InterstitialAdClosedSignal& signal);
  void LoadRewardAdsAfterShow(const RewardedAdCompletedSignal& signal);
  void LoadRewardAdsAfterSkip(const RewardedSkippedSignal& signal);

  std::vector<std::shared_ptr<IAdLoadService>> adLoadServices_;
  std::shared_ptr<AdServicesConfig> adServicesConfig_;
  std::shared_ptr<framework::SignalBus> signalBus_;
  std::shared_ptr<IAnalyticServices> analyticServices_;
  std::vector<std::shared_ptr<IAOAAdService>> aoaAdServices_;
  std::shared_ptr<UnScaleInGameStopWatchManager> stopWatchManager_;
  std::shared_ptr<IAdConsent> consent_;

  std::map<Key, UnScaleInGameStopWatch*> interstitialAdStopwatch_;
  std::map<Key, UnScaleInGameStopWatch*> rewardAdStopwatch_;
  std::vector<UnScaleInGameStopWatch*> aoaAdStartTime_;  // by app-open service; null: none
  platform::CancellationTokenSource loop_;
};

}  // namespace services
