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
  // Loads requested and not seen ready yet, with the time since the first request.
  using Stopwatches = std::map<Key, UnScaleInGameStopWatch*>;

  platform::Task<> LoadAdsInterval(platform::CancellationToken token);
  void LoadAdsOneTime(IAdLoadService& service);
  // The format's load for every custom placement of the service, or for the default placement
  // when it has none.
  template <class Format>
  void LoadAll(IAdLoadService& service, Stopwatches& stopwatches);
  template <class Format>
  void Load(IAdLoadService& service, const std::string& placement, Stopwatches& stopwatches);
  // Each load now ready is reported with its time and forgotten.
  template <class Format>
  void ReportReady(Stopwatches& stopwatches);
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

  Stopwatches interstitialAdStopwatch_;
  Stopwatches rewardAdStopwatch_;
  std::vector<UnScaleInGameStopWatch*> aoaAdStartTime_;  // by app-open service; null: none
  platform::CancellationTokenSource loop_;
};

}  // namespace services
