/*
 * Requests interstitial and rewarded ads from the load services and measures how long each takes
 * to become ready. Initialize starts a coroutine that passes over the services once per interval,
 * while the closed, completed and skipped signals request a single placement between passes. Both
 * routes end in Load, which passes over ready ads, keeps a stopwatch from the first request and
 * announces the request on the signal bus. Tick polls those stopwatches and sends an analytics
 * event once an ad is ready; app-open ads are only timed here, not loaded.
 */
#include "services/ads/preload_ad_service.hpp"

#include <algorithm>

#include "platform/core/awaitables.hpp"
#include "platform/core/console.hpp"
#include "services/ads/full_screen_ad_format.hpp"
#include "services/ads/pre_load_event.hpp"

namespace services {

PreloadAdService::PreloadAdService(std::vector<std::shared_ptr<IAdLoadService>> adLoadServices,
                                   std::shared_ptr<AdServicesConfig> adServicesConfig,
                                   std::shared_ptr<framework::SignalBus> signalBus,
                                   std::shared_ptr<IAnalyticServices> analyticServices,
                                   std::vector<std::shared_ptr<IAOAAdService>> aoaAdServices,
                                   std::shared_ptr<UnScaleInGameStopWatchManager> stopWatchManager,
                                   std::shared_ptr<IAdConsent> consent)
    : adLoadServices_(std::move(adLoadServices)),
      adServicesConfig_(std::move(adServicesConfig)),
      signalBus_(std::move(signalBus)),
      analyticServices_(std::move(analyticServices)),
      aoaAdServices_(std::move(aoaAdServices)),
      stopWatchManager_(std::move(stopWatchManager)),
      consent_(std::move(consent)) {}

PreloadAdService::~PreloadAdService() { Dispose(); }

// When consent is already settled, the first pass runs before this call returns, so settings it
// depends on must be in place by then.
void PreloadAdService::Initialize() {
  LoadAdsInterval(loop_.Token()).Forget();
  signalBus_->Subscribe(this, &PreloadAdService::LoadRewardAdsAfterShow);
  signalBus_->Subscribe(this, &PreloadAdService::LoadRewardAdsAfterSkip);
  signalBus_->Subscribe(this, &PreloadAdService::LoadInterAdsAfterShow);
  // Tick pairs these watches with aoaAdServices_ by index, so both lists must have the same
  // length; clearing first keeps that true. An app-open ad that is ready by the first Tick is
  // reported with the time since this call.
  aoaAdStartTime_.clear();
  for (std::size_t i = 0; i < aoaAdServices_.size(); ++i) {
    aoaAdStartTime_.push_back(stopWatchManager_->StartNew());
  }
}

// The destructor calls this too, so it must work on an object that is already disposed or was
// never initialized.
void PreloadAdService::Dispose() {
  loop_.Cancel();
  signalBus_->TryUnsubscribe(this, &PreloadAdService::LoadRewardAdsAfterShow);
  signalBus_->TryUnsubscribe(this, &PreloadAdService::LoadRewardAdsAfterSkip);
  signalBus_->TryUnsubscribe(this, &PreloadAdService::LoadInterAdsAfterShow);
}

platform::Task<> PreloadAdService::LoadAdsInterval(platform::CancellationToken token) {
  // No ad is requested before the player's consent is settled; once it is, the first pass runs
  // without a wait.
  auto consent = consent_->WhenConsentSettled();
  co_await consent;
  // Tested before each pass, so a Dispose made during the consent wait means that no pass runs
  // once consent settles.
  while (!token.IsCancellationRequested()) {
    platform::Console::Log("load ads interval");
    for (const auto& service : adLoadServices_) LoadAdsOneTime(*service);
    // Read anew each pass; a negative interval waits one frame, as zero does.
    auto interval = platform::Delay(std::max(0, adServicesConfig_->IntervalLoadAds()),
                                    platform::DelayType::DeltaTime, token);
    co_await interval;
  }
}

void PreloadAdService::LoadAdsOneTime(IAdLoadService& service) {
  // Removed ads end interstitials only: rewarded ads are still offered, so they stay loaded.
  if (!service.IsRemoveAds()) LoadAll<InterstitialFormat>(service, interstitialAdStopwatch_);
  LoadAll<RewardedFormat>(service, rewardAdStopwatch_);
}

// Format supplies pointers to the service's members, which lets both ad formats share this code.
// With custom ids for BtnExit and BtnShop, those two are requested and the default is not.
template <class Format>
void PreloadAdService::LoadAll(IAdLoadService& service, Stopwatches& stopwatches) {
  const auto& custom = (service.AdNetworkSettings().*Format::CustomIds)();
  if (custom.empty()) {
    Load<Format>(service, "", stopwatches);
    return;
  }
  for (const auto& [placement, id] : custom) Load<Format>(service, placement.Name(), stopwatches);
}

template <class Format>
void PreloadAdService::Load(IAdLoadService& service, const std::string& placement,
                            Stopwatches& stopwatches) {
  // An ad that is still loading counts as not ready, so every later pass requests and announces it
  // again.
  if ((service.*Format::IsReady)(placement)) return;
  (service.*Format::Load)(placement);
  // A new key gets a null pointer, which means that no measurement is running. A running watch is
  // kept: requests at 0, 5 and 10 s with the ad ready at 10.5 s report 10.5 s. The raw service
  // pointer in the key stays valid because adLoadServices_ shares ownership.
  auto& watch = stopwatches[Key(&service, placement)];
  if (!watch) watch = stopWatchManager_->StartNew();
  std::string id;
  (service.*Format::TryGetPlacementId)(placement, id);
  signalBus_->Fire(AdRequestSignal(
      placement,
      std::make_shared<AdInfo>(service.AdPlatform(), id, std::string(Format::RequestFormat),
                               std::nullopt, std::nullopt, 0, "USD")));
}

// Calls Load directly, so neither IsRemoveAds nor the custom ids decide anything here: every
// service is asked for the closed placement.
void PreloadAdService::LoadInterAdsAfterShow(const InterstitialAdClosedSignal& signal) {
  for (const auto& service : adLoadServices_) {
    Load<InterstitialFormat>(*service, signal.Placement, interstitialAdStopwatch_);
  }
}

void PreloadAdService::LoadRewardAdsAfterShow(const RewardedAdCompletedSignal& signal) {
  for (const auto& service : adLoadServices_) {
    Load<RewardedFormat>(*service, signal.Placement, rewardAdStopwatch_);
  }
}

void PreloadAdService::LoadRewardAdsAfterSkip(const RewardedSkippedSignal& signal) {
  for (const auto& service : adLoadServices_) {
    Load<RewardedFormat>(*service, signal.Placement, rewardAdStopwatch_);
  }
}

template <class Format>
void PreloadAdService::ReportReady(Stopwatches& stopwatches) {
  for (auto it = stopwatches.begin(); it != stopwatches.end();) {
    auto& [service, placement] = it->first;
    if (!(service->*Format::IsReady)(placement)) {
      ++it;
      continue;
    }
    const std::int64_t elapsed = stopWatchManager_->Stop(it->second);
    analyticServices_->Track(
        typename Format::PreLoad(placement, elapsed, std::string(service->ServiceClassName())));
    // Comes last because `service` and `placement` refer into the key being erased. Without the
    // entry, the next Load of this placement starts a fresh watch.
    it = stopwatches.erase(it);
  }
}

void PreloadAdService::Tick() {
  ReportReady<InterstitialFormat>(interstitialAdStopwatch_);
  ReportReady<RewardedFormat>(rewardAdStopwatch_);
  // Each slot alternates between a running watch while the ad is not ready and null while it is,
  // so an ad that stays ready for many frames is reported once.
  for (std::size_t i = 0; i < aoaAdStartTime_.size(); ++i) {
    IAOAAdService& service = *aoaAdServices_[i];
    UnScaleInGameStopWatch*& watch = aoaAdStartTime_[i];
    if (!service.IsAOAReady()) {
      if (!watch) watch = stopWatchManager_->StartNew();
    } else if (watch) {
      const std::int64_t elapsed = stopWatchManager_->Stop(std::exchange(watch, nullptr));
      analyticServices_->Track(PreLoadAOA("", elapsed, std::string(service.ServiceClassName())));
    }
  }
}

}  // namespace services
