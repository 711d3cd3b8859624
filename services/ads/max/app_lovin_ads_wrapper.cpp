#include "services/ads/max/app_lovin_ads_wrapper.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "platform/core/awaitables.hpp"
#include "platform/core/type_name.hpp"
#include "services/ads/ad_signals.hpp"
#include "services/ads/remove_ads_keys.hpp"
#include "services/ads/settings/ad_placement_helper.hpp"

namespace services {

using platform::sdk::ads_max::MaxAdPosition;
using platform::sdk::ads_max::MaxReward;

AppLovinAdsWrapper::AppLovinAdsWrapper(std::shared_ptr<framework::ILogService> logService,
                                       std::shared_ptr<framework::SignalBus> signalBus,
                                       std::shared_ptr<ThirdPartiesConfig> config,
                                       std::shared_ptr<platform::sdk::ads_max::IMaxSdk> sdk,
                                       std::shared_ptr<platform::storage::IPlayerPrefs> prefs,
                                       std::shared_ptr<IAdConsent> consent)
    : logService_(std::move(logService)),
      signalBus_(std::move(signalBus)),
      config_(std::move(config)),
      sdk_(std::move(sdk)),
      prefs_(std::move(prefs)),
      consent_(std::move(consent)) {}

AppLovinAdsWrapper::~AppLovinAdsWrapper() { Dispose(); }

std::string_view AppLovinAdsWrapper::ServiceClassName() const {
  return platform::TypeName<AppLovinAdsWrapper>();
}

void AppLovinAdsWrapper::Initialize() { StartUp(lifetime_.Token()).Forget(); }

platform::Task<> AppLovinAdsWrapper::StartUp(platform::CancellationToken token) {
  auto consent = consent_->WhenConsentSettled();
  co_await consent;
  co_await platform::SwitchToMainThread();
  if (token.IsCancellationRequested()) co_return;
  sdk_->SetSdkKey(settings().SDKKey());
  sdk_->InitializeSdk();
  auto initialised = platform::WaitUntil([sdk = sdk_.get()] { return sdk->IsInitialized(); },
                                         platform::FramePhase::Update, token);
  co_await initialised;
  SetUpBanners();
  SetUpMRecs();
  SetUpInterstitials();
  SetUpRewarded();
  SetUpAppOpen();
  isInit_ = true;
  logService_->Log("vantorlog: AppLovinAdsWrapper has been initialized!");
}

void AppLovinAdsWrapper::Dispose() {
  lifetime_.Cancel();
  for (auto& remove : removeHandlers_) remove();
  removeHandlers_.clear();
}

template <class Event, class Handler>
void AppLovinAdsWrapper::On(Event& event, Handler handler) {
  const auto token = event.Add(std::move(handler));
  removeHandlers_.push_back([&event, token] { event.Remove(token); });
}

std::shared_ptr<const AdInfo> AppLovinAdsWrapper::InfoOf(const MaxAdInfo& info,
                                                         const char* format) {
  return std::make_shared<AdInfo>(std::string(Platform), info.adUnitIdentifier, format,
                                  info.networkName, info.networkPlacement, info.revenue, "USD");
}

MaxAdPosition AppLovinAdsWrapper::ConvertToBannerAdPosition(BannerAdsPosition position) {
  switch (position) {
    case BannerAdsPosition::Top:
      return MaxAdPosition::TopCenter;
    case BannerAdsPosition::Bottom:
      return MaxAdPosition::BottomCenter;
    case BannerAdsPosition::TopLeft:
      return MaxAdPosition::TopLeft;
    case BannerAdsPosition::TopRight:
      return MaxAdPosition::TopRight;
    case BannerAdsPosition::BottomLeft:
      return MaxAdPosition::BottomLeft;
    case BannerAdsPosition::BottomRight:
      return MaxAdPosition::BottomRight;
  }
  return MaxAdPosition::Centered;
}

// --- unit ids ---

std::string AppLovinAdsWrapper::BannerId() const {
  std::string id;
  AdPlacementHelper::TryGetPlacementId("", &settings().DefaultBannerAdId(),
                                       &settings().CustomBannerAdIds(), id);
  return id;
}

std::string AppLovinAdsWrapper::InterstitialId(const AdPlacement& placement) const {
  std::string id;
  TryGetInterstitialPlacementId(placement.Name(), id);
  return id;
}

std::string AppLovinAdsWrapper::RewardedId(const AdPlacement& placement) const {
  std::string id;
  TryGetRewardPlacementId(placement.Name(), id);
  return id;
}

bool AppLovinAdsWrapper::TryGetInterstitialPlacementId(const std::string& placement,
                                                       std::string& id) const {
  return AdPlacementHelper::TryGetPlacementId(placement, &settings().DefaultInterstitialAdId(),
                                              &settings().CustomInterstitialAdIds(), id);
}

bool AppLovinAdsWrapper::TryGetRewardPlacementId(const std::string& placement,
                                                 std::string& id) const {
  return AdPlacementHelper::TryGetPlacementId(placement, &settings().DefaultRewardedAdId(),
                                              &settings().CustomRewardedAdIds(), id);
}

// --- banner ---

void AppLovinAdsWrapper::SetUpBanners() {
  auto& events = sdk_->Events().banner;
  On(events.loaded, [this](const std::string&, const MaxAdInfo& info) {
    signalBus_->Fire(BannerAdLoadedSignal(info.placement, InfoOf(info, "BANNER")));
  });
  On(events.loadFailed, [this](const std::string&, const MaxErrorInfo& error) {
    signalBus_->Fire(BannerAdLoadFailedSignal("empty", error.message));
  });
  On(events.clicked, [this](const std::string&, const MaxAdInfo& info) {
    signalBus_->Fire(BannerAdClickedSignal(info.placement, InfoOf(info, "BANNER")));
  });
  On(events.expanded, [this](const std::string&, const MaxAdInfo& info) {
    signalBus_->Fire(BannerAdPresentedSignal(info.placement));
  });
  On(events.collapsed, [this](const std::string&, const MaxAdInfo& info) {
    signalBus_->Fire(BannerAdDismissedSignal(info.placement));
  });
}

void AppLovinAdsWrapper::ShowBannerAd(BannerAdsPosition bannerAdsPosition, int width, int height) {
  if (IsRemoveAds()) return;
  const std::string id = BannerId();
  if (id.empty()) return;
  const BannerSize size(width, height);
  const std::string& placement = AdPlacement::Default().Name();
  if (auto found = placementToBanner_.find(placement); found != placementToBanner_.end() &&
                                                       found->second.first == bannerAdsPosition &&
                                                       found->second.second == size) {
    sdk_->ShowBanner(id);
    return;
  }
  sdk_->DestroyBanner(id);
  placementToBanner_.erase(placement);
  InternalCreateBanner(id, bannerAdsPosition, size);
  placementToBanner_.emplace(placement, std::make_pair(bannerAdsPosition, size));
  sdk_->ShowBanner(id);
}

void AppLovinAdsWrapper::InternalCreateBanner(const std::string& adUnitId,
                                              BannerAdsPosition position, BannerSize size) {
  sdk_->CreateBanner(adUnitId, ConvertToBannerAdPosition(position));
  if (!settings().IsAdaptiveBanner()) {
    sdk_->SetBannerExtraParameter(adUnitId, "adaptive_banner", "false");
    sdk_->SetBannerWidth(adUnitId, static_cast<float>(size.width));
  }
  sdk_->SetBannerBackgroundColor(adUnitId, {1, 1, 1, 0});
}

void AppLovinAdsWrapper::HideBannedAd() {
  if (const std::string id = BannerId(); !id.empty()) sdk_->HideBanner(id);
}

void AppLovinAdsWrapper::DestroyBannerAd() {
  if (const std::string id = BannerId(); !id.empty()) sdk_->DestroyBanner(id);
  placementToBanner_.erase(AdPlacement::Default().Name());
}

// --- MREC ---

void AppLovinAdsWrapper::SetUpMRecs() {
  for (const auto& [placement, adId] : settings().MRECAdIds()) {
    const std::string id = adId.Id();
    if (id.empty() ||
        std::find(idMRecCreating_.begin(), idMRecCreating_.end(), id) != idMRecCreating_.end()) {
      continue;
    }
    idMRecCreating_.push_back(id);
    logService_->Log(fmt::format("Check max init {0}", sdk_->IsInitialized() ? "True" : "False"));
    sdk_->CreateMRec(id, MaxAdPosition::BottomCenter);
  }
  auto& events = sdk_->Events().mrec;
  On(events.loaded, [this](const std::string& unit, const MaxAdInfo& info) {
    mrecBackoff_[unit].Reset();
    sdk_->StartMRecAutoRefresh(unit);
    signalBus_->Fire(MRecAdLoadedSignal(unit, InfoOf(info, "MREC")));
  });
  On(events.loadFailed, [this](const std::string& unit, const MaxErrorInfo&) {
    sdk_->StopMRecAutoRefresh(unit);
    // Retried after a growing wait, not at once, so a device without network is not flooded.
    ReloadMRecAfter(unit, mrecBackoff_[unit].NextWait(), lifetime_.Token()).Forget();
    signalBus_->Fire(MRecAdLoadFailedSignal(unit));
  });
  On(events.clicked, [this](const std::string& unit, const MaxAdInfo& info) {
    signalBus_->Fire(MRecAdClickedSignal(unit, InfoOf(info, "MREC")));
  });
}

platform::Task<> AppLovinAdsWrapper::ReloadMRecAfter(std::string adUnitId, int seconds,
                                                     platform::CancellationToken token) {
  auto wait = platform::Delay(seconds, platform::DelayType::DeltaTime, std::move(token));
  co_await wait;
  sdk_->LoadMRec(adUnitId);
}

void AppLovinAdsWrapper::HideAllMREC() {
  for (const std::string& id : idMRecCreating_) {
    signalBus_->Fire(MRecAdDismissedSignal(id));
    sdk_->HideMRec(id);
  }
}

// --- interstitial ---

void AppLovinAdsWrapper::SetUpInterstitials() {
  auto& events = sdk_->Events().interstitial;
  On(events.hidden, [this](const std::string&, const MaxAdInfo& info) {
    const AdPlacement& placement = *currentShowingInterstitial_;
    signalBus_->Fire(InterstitialAdClosedSignal(placement.Name(), InfoOf(info, "INTER")));
    InternalLoadInterstitialAd(placement);
  });
  On(events.displayed, [this](const std::string&, const MaxAdInfo& info) {
    signalBus_->Fire(InterstitialAdDisplayedSignal(info.placement, InfoOf(info, "INTER")));
  });
  On(events.loaded, [this](const std::string&, const MaxAdInfo& info) {
    signalBus_->Fire(
        InterstitialAdLoadedSignal(info.placement, info.latencyMillis, InfoOf(info, "INTER")));
  });
  On(events.loadFailed, [this](const std::string& unit, const MaxErrorInfo& error) {
    signalBus_->Fire(InterstitialAdLoadFailedSignal(unit, error.message, error.latencyMillis));
  });
  On(events.clicked, [this](const std::string&, const MaxAdInfo& info) {
    signalBus_->Fire(InterstitialAdClickedSignal(info.placement, InfoOf(info, "INTER")));
  });
  On(events.displayFailed, [this](const std::string&, const MaxErrorInfo&, const MaxAdInfo&) {
    signalBus_->Fire(InterstitialAdDisplayedFailedSignal(currentShowingInterstitial_->Name()));
  });
  InternalLoadInterstitialAd(AdPlacement::Default());
}

void AppLovinAdsWrapper::InternalLoadInterstitialAd(const AdPlacement& placement) {
  if (const std::string id = InterstitialId(placement); !id.empty()) sdk_->LoadInterstitial(id);
}

void AppLovinAdsWrapper::LoadInterstitialAd(const std::string& place) {
  InternalLoadInterstitialAd(AdPlacement::PlacementWithName(place));
}

bool AppLovinAdsWrapper::IsInterstitialAdReady(const std::string& place) {
  const std::string id = InterstitialId(AdPlacement::PlacementWithName(place));
  return !id.empty() && sdk_->IsInterstitialReady(id);
}

void AppLovinAdsWrapper::ShowInterstitialAd(const std::string& place) {
  const AdPlacement& placement = AdPlacement::PlacementWithName(place);
  const std::string id = InterstitialId(placement);
  if (id.empty()) {
    // Nothing can be shown: the caller and the input lock still hear that the show is over.
    signalBus_->Fire(InterstitialAdDisplayedFailedSignal(placement.Name()));
    return;
  }
  // Set before the call, so any callback it raises names this show's placement.
  currentShowingInterstitial_ = &placement;
  sdk_->ShowInterstitial(id, placement.Name(), "");
}

// --- rewarded ---

void AppLovinAdsWrapper::SetUpRewarded() {
  auto& events = sdk_->Events().rewarded;
  On(events.hidden, [this](const std::string&, const MaxAdInfo& info) {
    FinishRewarded(InfoOf(info, "REWARDED"));
  });
  On(events.receivedReward, [this](const std::string&, const MaxReward&, const MaxAdInfo&) {
    rewardedCompleted_[currentShowingRewarded_->Name()] = true;
  });
  On(events.loaded, [this](const std::string&, const MaxAdInfo& info) {
    signalBus_->Fire(
        RewardedAdLoadedSignal(info.placement, info.latencyMillis, InfoOf(info, "REWARDED")));
  });
  On(events.loadFailed, [this](const std::string&, const MaxErrorInfo& error) {
    signalBus_->Fire(RewardedAdLoadFailedSignal("empty", error.message,
                                                static_cast<float>(error.latencyMillis)));
  });
  On(events.clicked, [this](const std::string&, const MaxAdInfo& info) {
    signalBus_->Fire(RewardedAdClickedSignal(info.placement, InfoOf(info, "REWARDED")));
  });
  On(events.displayed, [this](const std::string&, const MaxAdInfo& info) {
    signalBus_->Fire(RewardedAdDisplayedSignal(info.placement, InfoOf(info, "REWARDED")));
  });
  On(events.displayFailed,
     [this](const std::string& unit, const MaxErrorInfo& error, const MaxAdInfo& info) {
       // The caller's failure path runs, and a later stray callback finds no kept pair.
       auto onFailed = std::exchange(rewardedAdFailed_, nullptr);
       rewardedAdCompletedOneTimeAction_ = nullptr;
       if (onFailed) onFailed();
       signalBus_->Fire(RewardedAdShowFailedSignal(unit, error.message, InfoOf(info, "REWARDED")));
     });
  InternalLoadRewarded(AdPlacement::Default());
}

void AppLovinAdsWrapper::FinishRewarded(const std::shared_ptr<const AdInfo>& info) {
  const AdPlacement& placement = *currentShowingRewarded_;
  const bool completed = rewardedCompleted_[placement.Name()];
  auto onCompleted = std::exchange(rewardedAdCompletedOneTimeAction_, nullptr);
  auto onFailed = std::exchange(rewardedAdFailed_, nullptr);
  if (completed) {
    if (onCompleted) onCompleted();
    signalBus_->Fire(RewardedAdCompletedSignal(placement.Name(), info));
  } else {
    if (onFailed) onFailed();
    signalBus_->Fire(RewardedSkippedSignal(placement.Name(), info));
  }
  InternalLoadRewarded(placement);
  signalBus_->Fire(RewardedAdClosedSignal(placement.Name(), info));
}

void AppLovinAdsWrapper::InternalLoadRewarded(const AdPlacement& placement) {
  if (const std::string id = RewardedId(placement); !id.empty()) sdk_->LoadRewardedAd(id);
}

void AppLovinAdsWrapper::LoadRewardAds(const std::string& place) {
  InternalLoadRewarded(AdPlacement::PlacementWithName(place));
}

bool AppLovinAdsWrapper::IsRewardedAdReady(const std::string& place) {
  const std::string id = RewardedId(AdPlacement::PlacementWithName(place));
  return !id.empty() && sdk_->IsRewardedAdReady(id);
}

void AppLovinAdsWrapper::ShowRewardedAd(const std::string& place, std::function<void()> onCompleted,
                                        std::function<void()> onFailed) {
  const AdPlacement& placement = AdPlacement::PlacementWithName(place);
  const std::string id = RewardedId(placement);
  if (id.empty()) {
    // Nothing can be shown: the caller's failure path runs and the show is reported as failed.
    if (onFailed) onFailed();
    signalBus_->Fire(RewardedAdShowFailedSignal(placement.Name(), std::string(NoAdMessage), {}));
    return;
  }
  rewardedAdCompletedOneTimeAction_ = std::move(onCompleted);
  rewardedAdFailed_ = std::move(onFailed);
  rewardedCompleted_[placement.Name()] = false;
  currentShowingRewarded_ = &placement;
  sdk_->ShowRewardedAd(id, placement.Name(), "");
}

// --- app-open ---

void AppLovinAdsWrapper::SetUpAppOpen() {
  const std::string id = settings().DefaultAOAAdId().Id();
  if (id.empty()) return;
  logService_->Log("vantorlog: applovin: InitAOAAds");
  auto& events = sdk_->Events().appOpen;
  On(events.hidden, [this, id](const std::string& unit, const MaxAdInfo& info) {
    logService_->Log("vantorlog: OnAppOpenDismissedEvent: " + unit);
    signalBus_->Fire(AppOpenFullScreenContentClosedSignal("", InfoOf(info, "AOA")));
    sdk_->LoadAppOpenAd(id);
    isShowingAOAAd_ = false;
  });
  On(events.loaded, [this](const std::string& unit, const MaxAdInfo& info) {
    logService_->Log("vantorlog: OnAppOpenLoadedEvent: " + unit);
    signalBus_->Fire(AppOpenLoadedSignal(unit, InfoOf(info, "AOA")));
  });
  On(events.loadFailed, [this](const std::string& unit, const MaxErrorInfo& error) {
    logService_->Log("vantorlog: OnAppOpenLoadFailedEvent: " + error.message);
    signalBus_->Fire(AppOpenLoadFailedSignal(unit));
  });
  On(events.clicked, [this](const std::string& unit, const MaxAdInfo& info) {
    logService_->Log("vantorlog: OnAppOpenClickedEvent: " + unit);
    signalBus_->Fire(AppOpenClickedSignal(unit, InfoOf(info, "AOA")));
  });
  On(events.displayed, [this](const std::string& unit, const MaxAdInfo& info) {
    logService_->Log("vantorlog: OnAppOpenDisplayedEvent: " + unit);
    signalBus_->Fire(AppOpenFullScreenContentOpenedSignal(unit, InfoOf(info, "AOA")));
    isShowingAOAAd_ = true;
  });
  On(events.displayFailed,
     [this](const std::string& unit, const MaxErrorInfo& error, const MaxAdInfo&) {
       logService_->Log("vantorlog: OnAppOpenDisplayFailedEvent: " + error.message);
       signalBus_->Fire(AppOpenFullScreenContentFailedSignal(unit, error.message));
     });
  sdk_->LoadAppOpenAd(id);
}

bool AppLovinAdsWrapper::IsAOAReady() {
  const std::string id = settings().DefaultAOAAdId().Id();
  return !id.empty() && sdk_->IsAppOpenAdReady(id) && !isShowingAOAAd_;
}

void AppLovinAdsWrapper::ShowAOAAds() {
  const std::string id = settings().DefaultAOAAdId().Id();
  if (id.empty()) {
    signalBus_->Fire(AppOpenFullScreenContentFailedSignal("", std::string(NoAdMessage)));
    return;
  }
  sdk_->ShowAppOpenAd(id, "", "");
  sdk_->LoadAppOpenAd(id);
}

// --- removal ---

void AppLovinAdsWrapper::RemoveAds() {
  prefs_->SetInt(RemoveAdsKeys::MaxRemoveAdsKey, RemoveAdsKeys::MaxRemoveAdsValue);
}

bool AppLovinAdsWrapper::IsRemoveAds() const {
  return prefs_->HasKey(RemoveAdsKeys::MaxRemoveAdsKey);
}

}  // namespace services
