#include "services/ads/admob/ad_mob_ad_service.hpp"

#include "platform/core/console.hpp"
#include "platform/core/guid.hpp"
#include "platform/core/stopwatch.hpp"
#include "platform/core/type_name.hpp"
#include "services/ads/ad_signals.hpp"
#include "services/ads/admob/banner_ads_position_extensions.hpp"
#include "services/ads/remove_ads_keys.hpp"
#include "services/ads/settings/ad_placement_helper.hpp"
#include "services/analytics/analytics_signals.hpp"
#include "services/analytics/common_events.hpp"

namespace services {

using namespace platform::sdk::ads_mobile;

AdMobAdService::AdMobAdService(std::shared_ptr<ThirdPartiesConfig> config,
                               std::shared_ptr<framework::SignalBus> signalBus,
                               std::shared_ptr<IAnalyticServices> analyticServices,
                               std::shared_ptr<IMobileAds> sdk,
                               std::shared_ptr<platform::storage::IPlayerPrefs> prefs,
                               std::shared_ptr<platform::IMonotonicClock> clock,
                               std::shared_ptr<platform::IRandom> random)
    : config_(std::move(config)),
      signalBus_(std::move(signalBus)),
      analyticServices_(std::move(analyticServices)),
      sdk_(std::move(sdk)),
      prefs_(std::move(prefs)),
      clock_(std::move(clock)),
      random_(std::move(random)),
      collapsibleBannerGuid_(platform::Guid::NewGuid(*random_).ToString('D')) {}

AdMobAdService::~AdMobAdService() {
  // No event of these reaches the service any more.
  for (IFullScreenAd* ad : {static_cast<IFullScreenAd*>(interstitial_.held.get()),
                            static_cast<IFullScreenAd*>(interstitial_.showing.get()),
                            static_cast<IFullScreenAd*>(rewarded_.held.get()),
                            static_cast<IFullScreenAd*>(rewarded_.showing.get())}) {
    if (ad) ad->Destroy();
  }
  if (bannerView_) bannerView_->Destroy();
  if (collapsibleBannerView_) collapsibleBannerView_->Destroy();
}

std::string_view AdMobAdService::ServiceClassName() const {
  return platform::TypeName<AdMobAdService>();
}

std::shared_ptr<const AdInfo> AdMobAdService::InfoOf(const std::string& adUnitId,
                                                     const char* format) const {
  return std::make_shared<AdInfo>(std::string(Platform), adUnitId, format, std::nullopt,
                                  std::nullopt, 0, "USD");
}

std::function<void(const AdValue&)> AdMobAdService::TrackAdRevenue(std::string format,
                                                                   std::string placement,
                                                                   std::string adUnit) {
  return [this, format = std::move(format), placement = std::move(placement),
          adUnit = std::move(adUnit)](const AdValue& value) {
    auto revenue = std::make_shared<AdsRevenueEvent>();
    revenue->AdsRevenueSourceId = std::string(Platform);
    revenue->AdNetwork = "AdMob";
    revenue->AdUnit = adUnit;
    revenue->AdFormat = format;
    revenue->NetworkPlacement = placement;
    revenue->Revenue = static_cast<double>(value.valueMicros) / 1'000'000.0;
    revenue->Currency = value.currencyCode;
    signalBus_->Fire(AdRevenueSignal(revenue));
    analyticServices_->Track(std::shared_ptr<IEvent>(revenue));
  };
}

template <class Ad>
void AdMobAdService::EndShow(Slot<Ad>& slot) {
  if (slot.showing) slot.showing->Destroy();
  slot.showing.reset();
}

// --- banner ---

void AdMobAdService::ShowBannerAd(BannerAdsPosition bannerAdsPosition, int width, int height) {
  const std::string id = settings().DefaultBannerAdId().Id();
  const auto info = InfoOf(id, "BANNER");
  const AdPosition position = BannerAdsPositionExtensions::ToAdMobAdPosition(bannerAdsPosition);
  if (bannerView_) {
    bannerView_->SetPosition(position);
    bannerView_->Show();
    return;
  }
  bannerView_ = sdk_->CreateBannerView(id, AdSize{width, height}, position);
  auto& events = bannerView_->Events();
  events.loaded.Add([this, info] { signalBus_->Fire(BannerAdLoadedSignal("BANNER", info)); });
  events.loadFailed.Add([this](const AdError& error) {
    signalBus_->Fire(BannerAdLoadFailedSignal("BANNER", error.GetMessage()));
  });
  events.fullScreenOpened.Add([this] { signalBus_->Fire(BannerAdPresentedSignal("BANNER")); });
  events.fullScreenClosed.Add([this] { signalBus_->Fire(BannerAdDismissedSignal("BANNER")); });
  events.clicked.Add([this, info] { signalBus_->Fire(BannerAdClickedSignal("BANNER", info)); });
  events.paid.Add(TrackAdRevenue("BANNER", "BANNER", id));
  bannerView_->LoadAd(AdRequest{});
}

void AdMobAdService::HideBannedAd() {
  if (bannerView_) bannerView_->Hide();
}

void AdMobAdService::DestroyBannerAd() {
  if (!bannerView_) return;
  bannerView_->Destroy();
  bannerView_.reset();
}

// --- collapsible banner ---

void AdMobAdService::ShowCollapsibleBannerAd(bool useNewGuid, BannerAdsPosition bannerAdsPosition) {
  const std::string id = settings().CollapsibleBannerAdId().Id();
  if (id.empty()) {
    platform::Console::Log(
        "vantorlog: ShowCollapsibleBannerAd - CollapsibleBannerAdId is null or empty. Please "
        "check the AdMob settings.");
    return;
  }
  if (useNewGuid) collapsibleBannerGuid_ = platform::Guid::NewGuid(*random_).ToString('D');
  if (!collapsibleBannerView_) {
    const AdSize size = settings().IsAdaptiveBannerEnabled()
                            ? sdk_->AnchoredAdaptiveBannerSize(AdSize::Banner().width)
                            : AdSize::Banner();
    collapsibleBannerView_ = sdk_->CreateBannerView(
        id, size, BannerAdsPositionExtensions::ToAdMobAdPosition(bannerAdsPosition));
    AttachCollapsibleHandlers();
  }
  isAvailableShowCollapsibleBanner_ = true;
  AdRequest request;
  request.extras["collapsible_request_id"] = collapsibleBannerGuid_;
  request.extras["collapsible"] = bannerAdsPosition == BannerAdsPosition::Bottom ? "bottom" : "top";
  platform::Console::Log("vantorlog: ShowCollapsibleBannerAd - Load CollapsibleBanner.");
  collapsibleBannerView_->LoadAd(request);
}

void AdMobAdService::AttachCollapsibleHandlers() {
  const std::string placement = "COLLAPSIBLE_BANNER";
  const std::string id = settings().CollapsibleBannerAdId().Id();
  const auto info = InfoOf(id, "COLLAPSIBLE_BANNER");
  auto& events = collapsibleBannerView_->Events();
  events.loaded.Add([this, placement, info] {
    signalBus_->Fire(CollapsibleBannerAdLoadedSignal(placement, info));
    if (isAvailableShowCollapsibleBanner_ && collapsibleBannerView_) collapsibleBannerView_->Show();
    platform::Console::Log("vantorlog: OnCollapsibleBannerLoaded");
  });
  events.loadFailed.Add([this, placement](const AdError& error) {
    platform::Console::Log("vantorlog: OnCollapsibleBannerLoadFailed " + placement + " - " +
                           error.GetMessage());
    signalBus_->Fire(CollapsibleBannerAdLoadFailedSignal(placement, error.GetMessage()));
  });
  events.fullScreenOpened.Add([this, placement] {
    platform::Console::Log("vantorlog: OnCollapsibleBannerPresented");
    signalBus_->Fire(CollapsibleBannerAdPresentedSignal(placement));
  });
  events.fullScreenClosed.Add(
      [this, placement] { signalBus_->Fire(CollapsibleBannerAdDismissedSignal(placement)); });
  events.clicked.Add([this, placement, info] {
    signalBus_->Fire(CollapsibleBannerAdClickedSignal(placement, info));
  });
  events.paid.Add(TrackAdRevenue("COLLAPSIBLE_BANNER", "COLLAPSIBLE_BANNER", id));
}

void AdMobAdService::DestroyCollapsibleBannerAd() {
  if (collapsibleBannerView_) {
    collapsibleBannerView_->Destroy();
    collapsibleBannerView_.reset();
  }
  platform::Console::Log("vantorlog: DestroyCollapsibleBannerAd");
}

// --- interstitial ---

void AdMobAdService::LoadInterstitialAd(const std::string& place) {
  if (interstitial_.held && interstitial_.held->CanShowAd()) return;
  if (interstitial_.loading) return;  // one request at a time
  interstitial_.loading = true;
  auto stopwatch = platform::Stopwatch::StartNew(clock_);
  const std::string id = settings().DefaultInterstitialAdId().Id();
  sdk_->LoadInterstitialAd(
      id, AdRequest{},
      [this, alive = std::weak_ptr<bool>(alive_), place, id, stopwatch](
          std::shared_ptr<IInterstitialAd> ad, std::optional<AdError> error) {
        if (alive.expired()) {
          if (ad) ad->Destroy();
          return;
        }
        interstitial_.loading = false;
        const std::int64_t elapsed = stopwatch.ElapsedMilliseconds();
        if (error || !ad) {
          signalBus_->Fire(InterstitialAdLoadFailedSignal(
              place, error ? error->GetMessage() : std::string(), elapsed));
          return;
        }
        signalBus_->Fire(InterstitialAdLoadedSignal(place, elapsed, InfoOf(id, "INTER")));
        if (interstitial_.held) interstitial_.held->Destroy();
        interstitial_.held = std::move(ad);
      });
}

bool AdMobAdService::IsInterstitialAdReady(const std::string&) {
  return interstitial_.held && interstitial_.held->CanShowAd();
}

void AdMobAdService::ShowInterstitialAd(const std::string& place) {
  if (!IsInterstitialAdReady(place)) {
    // Nothing can be shown: the caller and the input lock still hear that the show is over.
    signalBus_->Fire(InterstitialAdDisplayedFailedSignal(place));
    return;
  }
  const std::string id = settings().DefaultInterstitialAdId().Id();
  const auto info = InfoOf(id, "INTER");
  EndShow(interstitial_);
  interstitial_.showing = std::move(interstitial_.held);
  auto& events = interstitial_.showing->Events();
  events.opened.Add(
      [this, place, info] { signalBus_->Fire(InterstitialAdDisplayedSignal(place, info)); });
  events.closed.Add([this, place, info] {
    signalBus_->Fire(InterstitialAdClosedSignal(place, info));
    EndShow(interstitial_);
  });
  events.failed.Add([this, place](const AdError&) {
    signalBus_->Fire(InterstitialAdDisplayedFailedSignal(place));
    EndShow(interstitial_);
  });
  events.clicked.Add(
      [this, place, info] { signalBus_->Fire(InterstitialAdClickedSignal(place, info)); });
  events.paid.Add(TrackAdRevenue("INTER", place, id));
  interstitial_.showing->Show();
}

// --- rewarded ---

void AdMobAdService::LoadRewardAds(const std::string& place) {
  if (rewarded_.held && rewarded_.held->CanShowAd()) return;
  if (rewarded_.loading) return;  // one request at a time
  rewarded_.loading = true;
  auto stopwatch = platform::Stopwatch::StartNew(clock_);
  const std::string id = settings().DefaultRewardedAdId().Id();
  sdk_->LoadRewardedAd(
      id, AdRequest{},
      [this, alive = std::weak_ptr<bool>(alive_), place, id, stopwatch](
          std::shared_ptr<IRewardedAd> ad, std::optional<AdError> error) {
        if (alive.expired()) {
          if (ad) ad->Destroy();
          return;
        }
        rewarded_.loading = false;
        const std::int64_t elapsed = stopwatch.ElapsedMilliseconds();
        if (error || !ad) {
          signalBus_->Fire(RewardedAdLoadFailedSignal(
              place, error ? error->GetMessage() : std::string(), static_cast<float>(elapsed)));
          return;
        }
        signalBus_->Fire(RewardedAdLoadedSignal(place, elapsed, InfoOf(id, "REWARDED")));
        if (rewarded_.held) rewarded_.held->Destroy();
        rewarded_.held = std::move(ad);
      });
}

bool AdMobAdService::IsRewardedAdReady(const std::string&) {
  return rewarded_.held && rewarded_.held->CanShowAd();
}

void AdMobAdService::ShowRewardedAd(const std::string& place, std::function<void()> onCompleted,
                                    std::function<void()> onFailed) {
  if (!IsRewardedAdReady(place)) {
    // Nothing can be shown: the caller's failure path runs and the show is reported as failed.
    if (onFailed) onFailed();
    signalBus_->Fire(RewardedAdShowFailedSignal(place, std::string(NoAdMessage), {}));
    return;
  }
  const std::string id = settings().DefaultRewardedAdId().Id();
  const auto info = InfoOf(id, "REWARDED");
  // What this show's handlers share: the caller's callbacks and whether the reward was earned.
  struct Show {
    std::function<void()> onCompleted;
    std::function<void()> onFailed;
    bool rewarded = false;
  };
  auto show = std::make_shared<Show>(Show{std::move(onCompleted), std::move(onFailed)});
  EndShow(rewarded_);
  rewarded_.showing = std::move(rewarded_.held);
  auto& events = rewarded_.showing->Events();
  events.opened.Add(
      [this, place, info] { signalBus_->Fire(RewardedAdDisplayedSignal(place, info)); });
  events.failed.Add([this, place, info, show](const AdError& error) {
    signalBus_->Fire(RewardedSkippedSignal(place, info));
    if (auto onFailed = std::exchange(show->onFailed, nullptr)) onFailed();
    signalBus_->Fire(RewardedAdShowFailedSignal(place, error.GetMessage(), info));
    EndShow(rewarded_);
  });
  events.clicked.Add(
      [this, place, info] { signalBus_->Fire(RewardedAdClickedSignal(place, info)); });
  events.paid.Add(TrackAdRevenue("REWARDED", place, id));
  // The show ends (and the input lock opens) when the ad leaves the screen, not at the reward.
  events.closed.Add([this, place, info, show] {
    if (show->rewarded) {
      signalBus_->Fire(RewardedAdClosedSignal(place, info));
      if (auto onCompleted = std::exchange(show->onCompleted, nullptr)) onCompleted();
    } else {
      signalBus_->Fire(RewardedSkippedSignal(place, info));
      if (auto onFailed = std::exchange(show->onFailed, nullptr)) onFailed();
      signalBus_->Fire(RewardedAdClosedSignal(place, info));
    }
    EndShow(rewarded_);
  });
  rewarded_.showing->Show([this, place, info, show](const Reward&) {
    show->rewarded = true;
    signalBus_->Fire(RewardedAdCompletedSignal(place, info));
  });
}

// --- placements and removal ---

bool AdMobAdService::TryGetInterstitialPlacementId(const std::string& placement,
                                                   std::string& id) const {
  return AdPlacementHelper::TryGetPlacementId(placement, &settings().DefaultInterstitialAdId(),
                                              &settings().CustomInterstitialAdIds(), id);
}

bool AdMobAdService::TryGetRewardPlacementId(const std::string& placement, std::string& id) const {
  return AdPlacementHelper::TryGetPlacementId(placement, &settings().DefaultRewardedAdId(),
                                              &settings().CustomRewardedAdIds(), id);
}

void AdMobAdService::RemoveAds() {
  prefs_->SetInt(RemoveAdsKeys::AdMobRemoveAdsKey, RemoveAdsKeys::AdMobRemoveAdsValue);
}

bool AdMobAdService::IsRemoveAds() const {
  return prefs_->HasKey(RemoveAdsKeys::AdMobRemoveAdsKey);
}

}  // namespace services
