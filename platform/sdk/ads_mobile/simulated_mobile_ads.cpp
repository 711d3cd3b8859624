/*
 * Answers ad loads from scripted outcomes after a delay and tracks the banner views it creates. A
 * load is journaled, takes its unit's next outcome, waits in the scheduler and reaches the caller
 * through Deliver, which picks the thread at that moment. Expiry timers and the banner list hold
 * only weak pointers, so they don't keep an ad or a view alive.
 */
#include "platform/sdk/ads_mobile/simulated_mobile_ads.hpp"

#include <algorithm>
#include <cmath>

#include "platform/sdk/ads_mobile/simulated_banner_view.hpp"
#include "platform/sdk/ads_mobile/simulated_full_screen_ad.hpp"

namespace platform::sdk::ads_mobile {

// scheduler_ is declared first, so it exists by the time stage_ is built from it.
SimulatedMobileAds::SimulatedMobileAds(const SimulationSettings& settings, FrameLoop& loop)
    : scheduler_(loop),
      script_(settings),
      stage_(scheduler_),
      initSeconds_(settings.sdkInitSeconds) {}

// Queued callbacks capture `this`, and scheduler_ is destroyed last, so it must stop before the
// members those callbacks use are gone.
SimulatedMobileAds::~SimulatedMobileAds() { scheduler_.Stop(); }

// The main-thread branch runs `raise` synchronously, so callers must already be in a scheduled
// callback, not inside the game's own call.
void SimulatedMobileAds::Deliver(std::function<void()> raise) {
  if (raiseOnMain_) {
    raise();
  } else {
    scheduler_.OnWorker(std::move(raise));
  }
}

void SimulatedMobileAds::DeliverSoon(std::function<void()> raise) {
  // Without `mutable` the captured function would be const, and the move would copy it.
  scheduler_.Post([this, raise = std::move(raise)]() mutable { Deliver(std::move(raise)); });
}

void SimulatedMobileAds::SetRaiseAdEventsOnMainThread(bool onMainThread) {
  journal_.Record("SetRaiseAdEventsOnMainThread", {{"on_main_thread", onMainThread}});
  raiseOnMain_ = onMainThread;
}

void SimulatedMobileAds::Initialize(std::function<void()> onInitialized) {
  journal_.Record("Initialize");
  // The delay is read here, so a later ScriptInitialization doesn't affect a call already
  // scheduled.
  if (!initSeconds_) return;
  scheduler_.After(*initSeconds_, [this, onInitialized = std::move(onInitialized)] {
    // Set before delivery, so the callback already sees IsInitialized() true; it is set even when
    // the callback is empty.
    initialized_ = true;
    if (onInitialized) Deliver(onInitialized);
  });
}

AdSize SimulatedMobileAds::AnchoredAdaptiveBannerSize(int width) const {
  // About a sixth of the width, within what a banner may take.
  const int height = static_cast<int>(std::lround(width * 50.0 / 320.0));
  // Width 360 gives 56.25, rounded to 56; 728 gives 113.75, rounded to 114 and cut to 90; 200
  // gives 31 and is raised to 50.
  return {width, std::clamp(height, 50, 90)};
}

std::shared_ptr<IBannerView> SimulatedMobileAds::CreateBannerView(const std::string& adUnitId,
                                                                  AdSize size,
                                                                  AdPosition position) {
  journal_.Record("CreateBannerView", {{"ad_unit_id", adUnitId},
                                       {"width", size.width},
                                       {"height", size.height},
                                       {"position", static_cast<int>(position)}});
  auto view = std::make_shared<SimulatedBannerView>(*this, adUnitId, size, position);
  std::lock_guard lock(bannersMutex_);
  // Drops views already freed, so the list doesn't grow with each banner ever made. Views
  // destroyed but still held remain, and readers filter them.
  std::erase_if(banners_, [](const auto& weak) { return weak.expired(); });
  banners_.push_back(view);
  return view;
}

std::vector<BannerViewState> SimulatedMobileAds::BannerViews() const {
  std::lock_guard lock(bannersMutex_);
  std::vector<BannerViewState> views;
  for (const auto& weak : banners_) {
    // The locked pointer keeps the view alive while its state is read. bannersMutex_ is held and
    // not recursive, so State() and IsDestroyed() must not call back into methods that take it.
    if (auto view = weak.lock(); view && !view->IsDestroyed()) views.push_back(view->State());
  }
  return views;
}

std::shared_ptr<SimulatedBannerView> SimulatedMobileAds::LatestBanner(
    const std::string& adUnitId) const {
  std::lock_guard lock(bannersMutex_);
  // Searches from the newest, skipping destroyed views, so an older live view of the same unit can
  // still be found.
  for (auto it = banners_.rbegin(); it != banners_.rend(); ++it) {
    auto view = it->lock();
    if (view && !view->IsDestroyed() && view->AdUnitId() == adUnitId) return view;
  }
  return nullptr;
}

void SimulatedMobileAds::ClickBanner(const std::string& adUnitId) {
  // The list's lock is already released here, so events raised by the click may use the banner
  // methods.
  if (auto view = LatestBanner(adUnitId)) view->Click();
}

void SimulatedMobileAds::CollapseBanner(const std::string& adUnitId) {
  if (auto view = LatestBanner(adUnitId)) view->Collapse();
}

template <class Ad, class Interface>
void SimulatedMobileAds::Load(const char* call, AdFormat format, const std::string& adUnitId,
                              const AdRequest& request, AdLoadCallback<Interface> onLoaded) {
  journal_.Record(call, {{"ad_unit_id", adUnitId}, {"extras", request.extras}});
  // Taken at call time, so outcomes follow call order while answers follow latency: loads of 2.0
  // and 0.5 seconds answer second first.
  AdLoadOutcome outcome = script_.NextLoad(adUnitId);
  if (outcome.kind == AdLoadOutcome::Kind::Hang) return;
  // Copied out first, because the same call below moves `outcome` into the lambda.
  const double latency = outcome.latencySeconds;
  scheduler_.After(latency, [this, format, adUnitId, outcome = std::move(outcome),
                             onLoaded = std::move(onLoaded)] {
    if (outcome.kind == AdLoadOutcome::Kind::NoFill) {
      Deliver([onLoaded, error = AdError{outcome.message}] { onLoaded(nullptr, error); });
      return;
    }
    auto ad = std::make_shared<Ad>(*this, format, adUnitId, outcome);
    if (outcome.expiresAfterSeconds) {
      // Counts from the fill, not the request: latency 0.1 with expiry 3600 expires about 3600.1
      // seconds after the load call.
      scheduler_.After(*outcome.expiresAfterSeconds,
                       [weak = std::weak_ptr<SimulatedFullScreenAd>(ad)] {
                         if (auto expiring = weak.lock()) expiring->Expire();
                       });
    }
    // The closure owns the ad until the callback has run; after that it lives only if the receiver
    // kept the pointer.
    Deliver([onLoaded, ad] { onLoaded(ad, std::nullopt); });
  });
}

void SimulatedMobileAds::LoadInterstitialAd(const std::string& adUnitId, const AdRequest& request,
                                            AdLoadCallback<IInterstitialAd> onLoaded) {
  Load<SimulatedInterstitialAd>("LoadInterstitialAd", AdFormat::Interstitial, adUnitId, request,
                                std::move(onLoaded));
}

void SimulatedMobileAds::LoadRewardedAd(const std::string& adUnitId, const AdRequest& request,
                                        AdLoadCallback<IRewardedAd> onLoaded) {
  Load<SimulatedRewardedAd>("LoadRewardedAd", AdFormat::Rewarded, adUnitId, request,
                            std::move(onLoaded));
}

void SimulatedMobileAds::LoadAppOpenAd(const std::string& adUnitId, const AdRequest& request,
                                       AdLoadCallback<IAppOpenAd> onLoaded) {
  Load<SimulatedAppOpenAd>("LoadAppOpenAd", AdFormat::AppOpen, adUnitId, request,
                           std::move(onLoaded));
}

}  // namespace platform::sdk::ads_mobile
