/*
 * Serves ad requests through the Mobile Ads SDK and turns the SDK's callbacks into ad signals and
 * revenue events. Interstitial and rewarded ads share the Load and Show templates, which work on
 * one AdMobFullScreenAd per format. The two banners are views created on first use, with handlers
 * attached before their first load, and kept until they are destroyed. Unit ids are read from the
 * settings at each request, and paid events of every format go through TrackAdRevenue.
 */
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

// The last three initializers read members, not the parameters, which have been moved from by
// then. Members are initialized in the order the header declares them, so the bus, the SDK and the
// random source must stay declared above the ads and the GUID.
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
      interstitial_(*signalBus_, *sdk_, &IMobileAds::LoadInterstitialAd),
      rewarded_(*signalBus_, *sdk_, &IMobileAds::LoadRewardedAd),
      collapsibleBannerGuid_(platform::Guid::NewGuid(*random_).ToString('D')) {}

// The banner handlers capture a bare this, so the views have to be destroyed before the members
// they use are gone.
AdMobAdService::~AdMobAdService() {
  // No event of these reaches the service any more.
  if (bannerView_) bannerView_->Destroy();
  if (collapsibleBannerView_) collapsibleBannerView_->Destroy();
}

std::string_view AdMobAdService::ServiceClassName() const {
  return platform::TypeName<AdMobAdService>();
}

std::function<void(const AdValue&)> AdMobAdService::TrackAdRevenue(std::string format,
                                                                   std::string placement,
                                                                   std::string adUnit) {
  // The placement is always given here, so revenue events from this service have NetworkPlacement
  // set.
  return AdMobRevenueHandler(signalBus_, analyticServices_, std::move(format), std::move(placement),
                             std::move(adUnit));
}

template <class Format, class Ad>
void AdMobAdService::Load(AdMobFullScreenAd<Format, Ad>& ad, const std::string& place,
                          const std::string& unit) {
  // A showable ad is kept: no request goes out and no new loaded signal is fired.
  if (ad.CanShow()) return;
  // Started before the request and copied into both callbacks, so success and failure are timed
  // from the same moment.
  const auto stopwatch = platform::Stopwatch::StartNew(clock_);
  ad.Load(
      unit,
      [&ad, place, unit, stopwatch] {
        // place and unit are captured by value because the caller's strings may be gone when the
        // SDK answers. The ad is captured by reference, which relies on it being a member of this
        // service.
        ad.Slot().Loaded(place, stopwatch.ElapsedMilliseconds(), AdMobAdInfo(unit, Format::Code));
      },
      [&ad, place, stopwatch](const std::string& message) {
        ad.Slot().LoadFailed(place, message, stopwatch.ElapsedMilliseconds());
      });
}

template <class Format, class Ad>
void AdMobAdService::Show(AdMobFullScreenAd<Format, Ad>& ad, const std::string& place,
                          const std::string& unit, std::function<void()> onCompleted,
                          std::function<void()> onFailed) {
  if (!ad.CanShow()) {
    // Lets the slot report the failed show, so callers get an answer even without an ad.
    // onCompleted is dropped on this path.
    ad.Slot().NothingToShow(place, onFailed);
    return;
  }
  // Signals and revenue are labelled with the place of the show, not of the load. An ad loaded for
  // "menu" and shown for "shop" is reported under "shop".
  ad.Show(place, AdMobAdInfo(unit, Format::Code),
          TrackAdRevenue(std::string(Format::Code), place, unit), std::move(onCompleted),
          std::move(onFailed));
}

// --- banner ---

void AdMobAdService::ShowBannerAd(BannerAdsPosition bannerAdsPosition, int width, int height) {
  const std::string id = settings().DefaultBannerAdId().Id();
  const auto info = AdMobAdInfo(id, "BANNER");
  const AdPosition position = BannerAdsPositionExtensions::ToAdMobAdPosition(bannerAdsPosition);
  // An existing view is reused without a new load. Show is needed as well as SetPosition because
  // HideBannedAd may have hidden it.
  if (bannerView_) {
    bannerView_->SetPosition(position);
    bannerView_->Show();
    return;
  }
  bannerView_ = sdk_->CreateBannerView(id, AdSize{width, height}, position);
  auto& events = bannerView_->Events();
  // The handlers are attached before LoadAd below, so the result of the first load cannot be
  // missed.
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
  // The view is kept, so the next ShowBannerAd brings it back without a new request.
  if (bannerView_) bannerView_->Hide();
}

void AdMobAdService::DestroyBannerAd() {
  if (!bannerView_) return;
  bannerView_->Destroy();
  // Clearing the pointer makes the next ShowBannerAd create and load a new view, which is also how
  // a different width or height takes effect.
  bannerView_.reset();
}

// --- collapsible banner ---

void AdMobAdService::ShowCollapsibleBannerAd(bool useNewGuid, BannerAdsPosition bannerAdsPosition) {
  const std::string id = settings().CollapsibleBannerAdId().Id();
  // Leaves before the GUID is renewed or a view is made, so a missing id changes no state.
  if (id.empty()) {
    platform::Console::Log(
        "vantorlog: ShowCollapsibleBannerAd - CollapsibleBannerAdId is null or empty. Please "
        "check the AdMob settings.");
    return;
  }
  // Without a new GUID the request repeats the previous id, at first the one made in the
  // constructor.
  if (useNewGuid) collapsibleBannerGuid_ = platform::Guid::NewGuid(*random_).ToString('D');
  if (!collapsibleBannerView_) {
    // The adaptive size is requested for the width of the standard banner, not for the width of
    // the screen.
    const AdSize size = settings().IsAdaptiveBannerEnabled()
                            ? sdk_->AnchoredAdaptiveBannerSize(AdSize::Banner().width)
                            : AdSize::Banner();
    collapsibleBannerView_ = sdk_->CreateBannerView(
        id, size, BannerAdsPositionExtensions::ToAdMobAdPosition(bannerAdsPosition));
    AttachCollapsibleHandlers();
  }
  // Set before loading, because the loaded handler shows the view only while this is true.
  isAvailableShowCollapsibleBanner_ = true;
  AdRequest request;
  request.extras["collapsible_request_id"] = collapsibleBannerGuid_;
  // Any position other than Bottom is sent as "top".
  request.extras["collapsible"] = bannerAdsPosition == BannerAdsPosition::Bottom ? "bottom" : "top";
  platform::Console::Log("vantorlog: ShowCollapsibleBannerAd - Load CollapsibleBanner.");
  // Unlike ShowBannerAd, this loads on every call, also into a view that already exists.
  collapsibleBannerView_->LoadAd(request);
}

// Called once per view, right after it is created. A second call on the same view would report
// each event twice.
void AdMobAdService::AttachCollapsibleHandlers() {
  const std::string placement = "COLLAPSIBLE_BANNER";
  const std::string id = settings().CollapsibleBannerAdId().Id();
  const auto info = AdMobAdInfo(id, "COLLAPSIBLE_BANNER");
  auto& events = collapsibleBannerView_->Events();
  events.loaded.Add([this, placement, info] {
    signalBus_->Fire(CollapsibleBannerAdLoadedSignal(placement, info));
    // The view is tested again after the signal, since a receiver may have called
    // DestroyCollapsibleBannerAd in the meantime.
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
  // Calling this without a view is allowed; then only the log line below is written.
  if (collapsibleBannerView_) {
    collapsibleBannerView_->Destroy();
    collapsibleBannerView_.reset();
  }
  platform::Console::Log("vantorlog: DestroyCollapsibleBannerAd");
}

// --- interstitial ---

void AdMobAdService::LoadInterstitialAd(const std::string& place) {
  // The place labels the signals and does not choose the unit, so loads for different places fill
  // the same single ad.
  Load(interstitial_, place, settings().DefaultInterstitialAdId().Id());
}

bool AdMobAdService::IsInterstitialAdReady(const std::string&) { return interstitial_.CanShow(); }

void AdMobAdService::ShowInterstitialAd(const std::string& place) {
  // No callbacks are passed; the outcome of an interstitial is told through signals alone.
  Show(interstitial_, place, settings().DefaultInterstitialAdId().Id());
}

// --- rewarded ---

void AdMobAdService::LoadRewardAds(const std::string& place) {
  Load(rewarded_, place, settings().DefaultRewardedAdId().Id());
}

bool AdMobAdService::IsRewardedAdReady(const std::string&) { return rewarded_.CanShow(); }

void AdMobAdService::ShowRewardedAd(const std::string& place, std::function<void()> onCompleted,
                                    std::function<void()> onFailed) {
  Show(rewarded_, place, settings().DefaultRewardedAdId().Id(), std::move(onCompleted),
       std::move(onFailed));
}

// --- placements and removal ---

bool AdMobAdService::TryGetInterstitialPlacementId(const std::string& placement,
                                                   std::string& id) const {
  // The lookup is given the custom ids as well as the default one, while loading and showing in
  // this class use the default unit.
  return AdPlacementHelper::TryGetPlacementId(placement, &settings().DefaultInterstitialAdId(),
                                              &settings().CustomInterstitialAdIds(), id);
}

bool AdMobAdService::TryGetRewardPlacementId(const std::string& placement, std::string& id) const {
  return AdPlacementHelper::TryGetPlacementId(placement, &settings().DefaultRewardedAdId(),
                                              &settings().CustomRewardedAdIds(), id);
}

void AdMobAdService::RemoveAds() {
  // Just stores the choice; banners on screen and loaded ads are left as they are.
  prefs_->SetInt(RemoveAdsKeys::AdMobRemoveAdsKey, RemoveAdsKeys::AdMobRemoveAdsValue);
}

bool AdMobAdService::IsRemoveAds() const {
  // Tests that the key exists and not what it holds, so any stored value, even 0, counts as
  // removed.
  return prefs_->HasKey(RemoveAdsKeys::AdMobRemoveAdsKey);
}

}  // namespace services
