/*
 * Runs banners, MRECs, interstitial, rewarded and app-open ads on the AppLovin MAX SDK. Start-up
 * waits for consent, initialises the SDK and then attaches the event handlers, which turn SDK
 * events into signals on the bus. Banners and MRECs are handled here directly; the three
 * full-screen formats are delegated to slot objects that receive their unit lookup and load call
 * as callbacks. Dispose cancels the shared lifetime token and detaches the handlers.
 */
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

// The slots are built from the dereferenced members, as the parameters have been moved from by
// then. Members are initialised in declaration order, so the bus, SDK and log pointers must be
// declared before the slots. The callbacks capture this, which ties the slots to this object's
// address.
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
      consent_(std::move(consent)),
      interstitial_(
          max_tables::Interstitial, *signalBus_, *sdk_, *logService_,
          [this](const AdPlacement& placement, std::string& unit) {
            UnitOf<InterstitialFormat>(placement, unit);
          },
          [this](const AdPlacement& placement) { InternalLoadInterstitialAd(placement); }),
      rewarded_(
          max_tables::Rewarded, *signalBus_, *sdk_, *logService_,
          [this](const AdPlacement& placement, std::string& unit) {
            UnitOf<RewardedFormat>(placement, unit);
          },
          [this](const AdPlacement& placement) { InternalLoadRewarded(placement); }),
      appOpen_(
          max_tables::AppOpen, *signalBus_, *sdk_, *logService_,
          [this](const AdPlacement&, std::string& unit) {
            // App-open has a single unit, so the placement is ignored.
            unit.assign(settings().DefaultAOAAdId().IdView());
          },
          [this](const AdPlacement& placement) { appOpen_.Load(placement); }) {}

// Also covers an owner that never called Dispose; after an earlier call the handler list is
// already empty, so nothing is removed twice.
AppLovinAdsWrapper::~AppLovinAdsWrapper() { Dispose(); }

std::string_view AppLovinAdsWrapper::ServiceClassName() const {
  return platform::TypeName<AppLovinAdsWrapper>();
}

// Returns before start-up is done; isInit_ turns true only at the end of StartUp.
void AppLovinAdsWrapper::Initialize() { StartUp(lifetime_.Token()).Forget(); }

platform::Task<> AppLovinAdsWrapper::StartUp(platform::CancellationToken token) {
  auto consent = consent_->WhenConsentSettled();
  co_await consent;
  co_await platform::SwitchToMainThread();
  // The consent wait is not given the token, so a Dispose during it is noticed here, before the
  // SDK is touched.
  if (token.IsCancellationRequested()) co_return;
  sdk_->SetSdkKey(settings().SDKKey());
  sdk_->InitializeSdk();
  // Polled in the Update phase until the SDK reports that it is ready; the set-up calls below
  // create ads and must not run earlier.
  auto initialised = platform::WaitUntil([sdk = sdk_.get()] { return sdk->IsInitialized(); },
                                         platform::FramePhase::Update, token);
  co_await initialised;
  SetUpBanners();
  SetUpMRecs();
  interstitial_.SetUp();
  rewarded_.SetUp();
  SetUpAppOpen();
  // Set last, so it never reads true while handlers are still being attached.
  isInit_ = true;
  logService_->Log("vantorlog: AppLovinAdsWrapper has been initialized!");
}

void AppLovinAdsWrapper::Dispose() {
  // Cancelled first, so that a pending start-up or MREC reload is told to stop before the handlers
  // go.
  lifetime_.Cancel();
  for (auto& remove : removeHandlers_) remove();
  removeHandlers_.clear();
  interstitial_.Dispose();
  rewarded_.Dispose();
  appOpen_.Dispose();
}

template <class Event, class Handler>
void AppLovinAdsWrapper::On(Event& event, Handler handler) {
  const auto token = event.Add(std::move(handler));
  // Keeps a reference to the event, not a copy, so the event must outlive this entry; the events
  // belong to the SDK object that sdk_ holds.
  removeHandlers_.push_back([&event, token] { event.Remove(token); });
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
  // Reached only by a value outside the enum, such as 9.
  return MaxAdPosition::Centered;
}

// --- unit ids ---

std::string AppLovinAdsWrapper::BannerId() const {
  // The lookup's result is dropped: callers test the returned id for emptiness instead.
  std::string id;
  AdPlacementHelper::TryGetPlacementId("", &settings().DefaultBannerAdId(),
                                       &settings().CustomBannerAdIds(), id);
  return id;
}

// The format's table holds a pointer to an IAdLoadService method, so InterstitialFormat ends in
// TryGetInterstitialPlacementId below and RewardedFormat in TryGetRewardPlacementId.
template <class Format>
void AppLovinAdsWrapper::UnitOf(const AdPlacement& placement, std::string& unit) const {
  (this->*Format::TryGetPlacementId)(placement.Name(), unit);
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
    signalBus_->Fire(BannerAdLoadedSignal(info.placement, MaxAdInfoOf(info, "BANNER")));
  });
  On(events.loadFailed, [this](const std::string&, const MaxErrorInfo& error) {
    // A failed load comes with an error and no ad info, so there is no placement to report and the
    // word "empty" takes its place.
    signalBus_->Fire(BannerAdLoadFailedSignal("empty", error.message));
  });
  On(events.clicked, [this](const std::string&, const MaxAdInfo& info) {
    signalBus_->Fire(BannerAdClickedSignal(info.placement, MaxAdInfoOf(info, "BANNER")));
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
  // The same anchor and size reuse the existing banner. Bottom at 320x50 asked for twice creates
  // it once; Top at 320x50 afterwards destroys and recreates it, as does a change of height alone.
  if (auto found = placementToBanner_.find(placement); found != placementToBanner_.end() &&
                                                       found->second.first == bannerAdsPosition &&
                                                       found->second.second == size) {
    sdk_->ShowBanner(id);
    return;
  }
  sdk_->DestroyBanner(id);
  // Erased before the emplace below, because emplace leaves an existing entry unchanged and the
  // old anchor and size would stay on record.
  placementToBanner_.erase(placement);
  InternalCreateBanner(id, bannerAdsPosition, size);
  placementToBanner_.emplace(placement, std::make_pair(bannerAdsPosition, size));
  sdk_->ShowBanner(id);
}

void AppLovinAdsWrapper::InternalCreateBanner(const std::string& adUnitId,
                                              BannerAdsPosition position, BannerSize size) {
  sdk_->CreateBanner(adUnitId, ConvertToBannerAdPosition(position));
  // The requested width is applied only when adaptive banners are off; the height is not passed to
  // the SDK.
  if (!settings().IsAdaptiveBanner()) {
    sdk_->SetBannerExtraParameter(adUnitId, "adaptive_banner", "false");
    sdk_->SetBannerWidth(adUnitId, static_cast<float>(size.width));
  }
  sdk_->SetBannerBackgroundColor(adUnitId, {1, 1, 1, 0});
}

void AppLovinAdsWrapper::HideBannedAd() {
  // The placementToBanner_ entry stays, so the next show with the same anchor and size reuses the
  // hidden banner.
  if (const std::string id = BannerId(); !id.empty()) sdk_->HideBanner(id);
}

void AppLovinAdsWrapper::DestroyBannerAd() {
  if (const std::string id = BannerId(); !id.empty()) sdk_->DestroyBanner(id);
  // Without this, the next show with the same anchor and size would take the reuse path and skip
  // creating the banner again.
  placementToBanner_.erase(AdPlacement::Default().Name());
}

// --- MREC ---

void AppLovinAdsWrapper::SetUpMRecs() {
  for (const auto& [placement, adId] : settings().MRECAdIds()) {
    const std::string id = adId.Id();
    // Placements may share a unit id: two entries with the same id create one MREC, and an empty
    // id creates none.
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
    // The next failure of this unit waits the shortest time again; each unit has its own backoff.
    mrecBackoff_[unit].Reset();
    sdk_->StartMRecAutoRefresh(unit);
    signalBus_->Fire(MRecAdLoadedSignal(unit, MaxAdInfoOf(info, "MREC")));
  });
  On(events.loadFailed, [this](const std::string& unit, const MaxErrorInfo&) {
    // Auto refresh stays off until the loaded handler starts it again. Failures in a row wait 8,
    // 16, 32, 64 and then 64 seconds each.
    sdk_->StopMRecAutoRefresh(unit);
    // Retried after a growing wait, not at once, so a device without network is not flooded.
    ReloadMRecAfter(unit, mrecBackoff_[unit].NextWait(), lifetime_.Token()).Forget();
    signalBus_->Fire(MRecAdLoadFailedSignal(unit));
  });
  On(events.clicked, [this](const std::string& unit, const MaxAdInfo& info) {
    signalBus_->Fire(MRecAdClickedSignal(unit, MaxAdInfoOf(info, "MREC")));
  });
}

// The id is taken by value because the coroutine outlives the event call whose reference it came
// from.
platform::Task<> AppLovinAdsWrapper::ReloadMRecAfter(std::string adUnitId, int seconds,
                                                     platform::CancellationToken token) {
  auto wait = platform::Delay(seconds, platform::DelayType::DeltaTime, std::move(token));
  co_await wait;
  sdk_->LoadMRec(adUnitId);
}

void AppLovinAdsWrapper::HideAllMREC() {
  // Covers each id SetUpMRecs created, on screen or not, so listeners may get a dismissal for an
  // MREC that was not visible. Before set-up the list is empty and nothing happens.
  for (const std::string& id : idMRecCreating_) {
    signalBus_->Fire(MRecAdDismissedSignal(id));
    sdk_->HideMRec(id);
  }
}

// --- interstitial and rewarded: the slots' own ---

void AppLovinAdsWrapper::InternalLoadInterstitialAd(const AdPlacement& placement) {
  // Both LoadInterstitialAd and the load callback given to the slot come through here.
  interstitial_.Load(placement);
}

void AppLovinAdsWrapper::InternalLoadRewarded(const AdPlacement& placement) {
  rewarded_.Load(placement);
}

void AppLovinAdsWrapper::LoadInterstitialAd(const std::string& place) {
  InternalLoadInterstitialAd(AdPlacement::PlacementWithName(place));
}

void AppLovinAdsWrapper::LoadRewardAds(const std::string& place) {
  InternalLoadRewarded(AdPlacement::PlacementWithName(place));
}

bool AppLovinAdsWrapper::IsInterstitialAdReady(const std::string& place) {
  return interstitial_.IsReady(AdPlacement::PlacementWithName(place));
}

bool AppLovinAdsWrapper::IsRewardedAdReady(const std::string& place) {
  return rewarded_.IsReady(AdPlacement::PlacementWithName(place));
}

void AppLovinAdsWrapper::ShowInterstitialAd(const std::string& place) {
  // The removal mark is not consulted here, unlike in ShowBannerAd, so a caller that honours it
  // must check IsRemoveAds first.
  interstitial_.Show(AdPlacement::PlacementWithName(place));
}

void AppLovinAdsWrapper::ShowRewardedAd(const std::string& place, std::function<void()> onCompleted,
                                        std::function<void()> onFailed) {
  rewarded_.Show(AdPlacement::PlacementWithName(place), std::move(onCompleted),
                 std::move(onFailed));
}

// --- app-open ---

void AppLovinAdsWrapper::SetUpAppOpen() {
  // Without an app-open unit the slot is never set up.
  if (settings().DefaultAOAAdId().Id().empty()) return;
  logService_->Log("vantorlog: applovin: InitAOAAds");
  appOpen_.SetUp();
}

bool AppLovinAdsWrapper::IsAOAReady() { return appOpen_.IsReady(AdPlacement::Default()); }

void AppLovinAdsWrapper::ShowAOAAds() {
  appOpen_.Show(AdPlacement::Default());
  // Requested after the show, whatever came of it, so a call that found no ad also asks for one.
  appOpen_.Load(AdPlacement::Default());
}

// --- removal ---

void AppLovinAdsWrapper::RemoveAds() {
  // Only records the mark. A banner already on screen stays until it is hidden or destroyed, which
  // both work regardless of the mark; later ShowBannerAd calls return early.
  prefs_->SetInt(RemoveAdsKeys::MaxRemoveAdsKey, RemoveAdsKeys::MaxRemoveAdsValue);
}

bool AppLovinAdsWrapper::IsRemoveAds() const {
  return prefs_->HasKey(RemoveAdsKeys::MaxRemoveAdsKey);
}

}  // namespace services
