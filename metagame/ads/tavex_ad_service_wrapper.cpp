/*
 * Decides whether, when and through which service the game shows its ads. Construction ranks the
 * services per ad type, Initialize subscribes to the signals, and Tick counts play time and tries
 * the first app-open ad. An interstitial passes the capping rules, goes to the first ready service
 * by rank, may wait behind the break popup, and is finished by a closed or failed signal. One
 * guard flag, raised while an ad, a purchase or a permission request covers the game, keeps the
 * return from it from counting as a resume. A lifetime token cancels waits at destruction.
 */
#include "metagame/ads/tavex_ad_service_wrapper.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>

#include "metagame/ads/break_ads_popup_presenter.hpp"
#include "metagame/signals/on_remove_ads_succeed_signal.hpp"
#include "metagame/signals/on_request_permission_complete_signal.hpp"
#include "metagame/signals/on_request_permission_start_signal.hpp"
#include "metagame/signals/tavex_on_update_banner_state_signal.hpp"
#include "platform/core/awaitables.hpp"
#include "platform/core/frame_loop.hpp"
#include "platform/core/type_id.hpp"
#include "platform/core/type_name.hpp"
#include "services/ads/admob/ad_mob_ad_service.hpp"
#include "services/ads/admob/ad_mob_wrapper.hpp"
#include "services/ads/dummy_ad_service_iml.hpp"
#include "services/ads/max/app_lovin_ads_wrapper.hpp"
#include "services/consent/att_helper.hpp"
#include "services/purchase/iap_signals.hpp"

namespace metagame {
namespace {

using services::IAdServices;

// Writes the capitalised form into the log lines; fmt by itself would print "true" and "false".
const char* Bool(bool value) { return value ? "True" : "False"; }

// The class name of an ad service, for the diagnostic lines.
std::string ClassNameOf(const IAdServices& service) {
  if (dynamic_cast<const services::AppLovinAdsWrapper*>(&service)) {
    return std::string(platform::TypeName<services::AppLovinAdsWrapper>());
  }
  if (dynamic_cast<const services::AdMobAdService*>(&service)) {
    return std::string(platform::TypeName<services::AdMobAdService>());
  }
  if (dynamic_cast<const services::DummyAdServiceIml*>(&service)) {
    return std::string(platform::TypeName<services::DummyAdServiceIml>());
  }
  // A class outside the three above appears under its platform string instead.
  return service.AdPlatform();
}

// Shared by the called signals of interstitials and rewarded ads, which differ here in the format
// text, "INTER" or "REWARDED".
std::shared_ptr<const services::AdInfo> CallInfo(const IAdServices& service,
                                                 const std::string& place, const char* format) {
  return std::make_shared<const services::AdInfo>(service.AdPlatform(), place, format, std::nullopt,
                                                  std::nullopt, 0.0, "USD");
}

bool Contains(const std::vector<std::string>& list, const std::string& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

TavexAdServiceWrapper::TavexAdServiceWrapper(
    std::shared_ptr<framework::ILogService> logService,
    std::shared_ptr<services::AdServicesConfig> adServicesConfig,
    std::shared_ptr<framework::SignalBus> signalBus,
    std::vector<std::shared_ptr<IAdServices>> adServices,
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
    std::shared_ptr<platform::ISystemClock> clock)
    : logService_(std::move(logService)),
      adServicesConfig_(std::move(adServicesConfig)),
      signalBus_(std::move(signalBus)),
      adServices_(std::move(adServices)),
      mrecAdServices_(std::move(mrecAdServices)),
      adsController_(std::move(adsController)),
      gameSessionDataController_(std::move(gameSessionDataController)),
      aoaAdServices_(std::move(aoaAdServices)),
      toastController_(std::move(toastController)),
      levelDataController_(std::move(levelDataController)),
      thirdPartiesConfig_(std::move(thirdPartiesConfig)),
      screenManager_(std::move(screenManager)),
      collapsibleBannerAd_(std::move(collapsibleBannerAd)),
      clock_(std::move(clock)) {
  // Sorts a copy, so adServices_ keeps the injected order. The orders are read during construction
  // and not stored, so later changes to them have no effect.
  auto ranked = [&](AdType type) {
    auto sorted = adServices_;
    auto rank = [&](const std::shared_ptr<IAdServices>& service) {
      const platform::TypeId serviceType = platform::DynamicTypeIdOf(*service);
      // A service without a type id cannot match an entry and ranks 0, like a pair that has none.
      if (!serviceType) return 0;
      // The last entry for a pair holds.
      const auto found =
          std::find_if(adServiceOrders.rbegin(), adServiceOrders.rend(), [&](const auto& entry) {
            return entry->ServiceType() == serviceType && entry->AdType() == type;
          });
      return found == adServiceOrders.rend() ? 0 : (*found)->Order();
    };
    // Stable, so equal ranks keep the injected order: A with 5, B without an entry and C with 0
    // become B, C, A. A negative rank goes ahead of services without an entry.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&](const auto& a, const auto& b) { return rank(a) < rank(b); });
    return sorted;
  };
  const auto banners = ranked(AdType::Banner);
  // Banners use this one service, with no fallback to the next by readiness. With no services it
  // stays null, which the banner methods test for.
  if (!banners.empty()) bannerAdService_ = banners.front();
  interstitialAdServices_ = ranked(AdType::Interstitial);
  rewardedAdServices_ = ranked(AdType::Rewarded);
}

TavexAdServiceWrapper::~TavexAdServiceWrapper() {
  // Comes first, so that the waits of the coroutines end before the members they would use are
  // gone.
  lifetime_.Cancel();
  if (refreshCollapsibleCts_) refreshCollapsibleCts_->Cancel();
  for (const auto& unsubscribe : unsubscribes_) {
    // An exception leaving a destructor would end the program, and one failed unsubscribe must not
    // keep the rest from running.
    try {
      unsubscribe();
    } catch (const std::exception&) {
      // The bus may have ended the subscription already.
    }
  }
}

void TavexAdServiceWrapper::Initialize() {
  using Self = TavexAdServiceWrapper;
  // The closed and display-failed signals of interstitials have two listeners each: this group
  // settles the request, and the group further down starts clearing the resume guard.
  Listen<services::InterstitialAdClosedSignal>(&Self::OnInterstitialClosed);
  Listen<services::InterstitialAdDisplayedFailedSignal>(&Self::OnInterstitialDisplayedFailed);
  Listen<services::BannerAdPresentedSignal>(&Self::OnBannerPresented);
  Listen<framework::ApplicationPauseSignal>(&Self::OnApplicationPause);
  Listen<services::CollapsibleBannerAdLoadFailedSignal>(&Self::OnCollapsibleBannerLoadFailed);
  // The loading threshold for the first app-open ad is measured from here, so Initialize has to
  // run before the first Tick.
  startLoadingAOATime_ = clock_->Now();
  Listen<services::InterstitialAdDisplayedSignal>(&Self::OnInterstitialDisplayed);
  // The handlers from here on come in two kinds: one raises the resume guard when something covers
  // the game, the other lowers it after that ends.
  Listen<services::RewardedAdDisplayedSignal>(&Self::ShownAdInDifferentProcessHandler);
  Listen<services::OnStartDoingIAPSignal>(&Self::ShownAdInDifferentProcessHandler);
  Listen<services::InterstitialAdClosedSignal>(&Self::CloseAdInDifferentProcessHandler);
  Listen<services::InterstitialAdDisplayedFailedSignal>(&Self::CloseAdInDifferentProcessHandler);
  Listen<services::RewardedAdClosedSignal>(&Self::CloseAdInDifferentProcessHandler);
  Listen<services::RewardedAdShowFailedSignal>(&Self::CloseAdInDifferentProcessHandler);
  Listen<services::RewardInterstitialAdClosedSignal>(&Self::CloseAdInDifferentProcessHandler);
  Listen<services::OnIAPPurchaseSuccessSignal>(&Self::CloseAdInDifferentProcessHandler);
  Listen<services::OnIAPPurchaseFailedSignal>(&Self::CloseAdInDifferentProcessHandler);
  Listen<services::AttDisplayedSignal>(&Self::ShownAdInDifferentProcessHandler);
  Listen<services::AttClosedSignal>(&Self::CloseAdInDifferentProcessHandler);
  Listen<OnRequestPermissionStartSignal>(&Self::ShownAdInDifferentProcessHandler);
  Listen<OnRequestPermissionCompleteSignal>(&Self::CloseAdInDifferentProcessHandler);
}

void TavexAdServiceWrapper::Tick() {
  // Unscaled, so a game paused by its time scale still gathers time towards the next interstitial.
  const double frame = platform::FrameLoop::Current().UnscaledDeltaTime();
  // With the focus capping on, a long frame (a return from the background) is not play time.
  if (!Settings().EnableInterCappingTimeFocus() || frame < 1.0) {
    totalNoAdsPlayingTime_ += static_cast<float>(frame);
  }
  // Tried again each frame until an ad is shown or the threshold passes. With a start session of
  // 2, an OpenTime of 1 makes no try.
  if (!isCheckedShowFirstOpen_ &&
      gameSessionDataController_->OpenTime() >= adServicesConfig_->AOAStartSession()) {
    CheckShowFirstOpen();
  }
}

double TavexAdServiceWrapper::SecondsSince(platform::DateTime time) const {
  // The whole span in fractional seconds; a time later than now gives a negative result.
  return (clock_->Now() - time).TotalSeconds();
}

// ---- App-open ads ----

void TavexAdServiceWrapper::CheckShowFirstOpen() {
  // The tries repeat every frame, but the eligible signal must go out once for the first open.
  if (!isFiredFirstOpenEligibleSignal_) {
    signalBus_->Fire(services::AppOpenEligibleSignal(""));
    isFiredFirstOpenEligibleSignal_ = true;
  }
  const double waited = SecondsSince(startLoadingAOATime_);
  const double threshold = adServicesConfig_->AOALoadingThreshold();
  // With a threshold of 5 s, a try at exactly 5.0 s is still made; at 5.1 s the first open is
  // given up.
  if (waited <= threshold) {
    ShowAOAAdsIfAvailable(true);
    return;
  }
  logService_->Log(fmt::format("AOA loading time for first open over the threshold {0} > {1}!",
                               waited, threshold));
  // Ends the tries from Tick. Resumes can still show an app-open ad, as they do not look at this
  // flag.
  isCheckedShowFirstOpen_ = true;
}

void TavexAdServiceWrapper::ShowAOAAdsIfAvailable(bool isFirstOpen) {
  const bool trackingComplete = services::AttHelper::IsRequestTrackingComplete();
  const bool removed = IsRemovedAds();
  const bool enabled = adServicesConfig_->EnableAOAAd();
  const bool useAdmob = adServicesConfig_->UseAoaAdmob();
  // The first-open try repeats every frame: its lines are written when what they say changes.
  std::uint64_t state = (isFirstOpen ? 1u : 0u) | (removed ? 2u : 0u) | (enabled ? 4u : 0u) |
                        (trackingComplete ? 8u : 0u) | (useAdmob ? 16u : 0u);
  // The five flags fill bits 0 to 4 and the services follow from bit 5, so 58 of them stay within
  // the 64 bits. A first open with ads enabled and tracking complete is 1 + 4 + 8 = 13; the first
  // service becoming ready makes it 45.
  for (std::size_t i = 0; i < aoaAdServices_.size() && i < 58; ++i) {
    if (aoaAdServices_[i]->IsAOAReady()) state |= std::uint64_t{32} << i;
  }
  // A resume is a single event and is logged each time; the saved state holds back repeats of the
  // first-open try alone.
  const bool log = !isFirstOpen || state != lastFirstOpenLogState_;
  if (isFirstOpen) lastFirstOpenLogState_ = state;
  if (log) {
    logService_->Log(fmt::format(
        "vantorlog: AdServiceWrapper: ShowAOAAdsIfAvailable firstopen {0} IsRemovedAds {1} "
        "EnableAOAAd {2} TrackingComplete {3}",
        Bool(isFirstOpen), Bool(removed), Bool(enabled), Bool(trackingComplete)));
  }
  // Stands before the resume branch, so a refused resume neither fires the eligible signal nor
  // tries an interstitial.
  if (!enabled || removed || !trackingComplete) return;
  if (!isFirstOpen) {
    // The first open has its own signal in CheckShowFirstOpen, hence the split here.
    signalBus_->Fire(services::AppOpenEligibleSignal(""));
    // The interstitial is not forced, so its capping still applies. If it is refused or none is
    // loaded, the code goes on to the app-open services.
    if (adServicesConfig_->IsIntersInsteadAoaResume() &&
        ShowInterstitialAd(Settings().IntersInsteadAoaResumePlacement(), {}, false)) {
      logService_->Log(
          "vantorlog: AdServiceWrapper: ShowAOAAdsIfAvailable: IsIntersInsteadAoaResume");
      return;
    }
  }
  if (log) {
    std::string readiness;
    for (const auto& service : aoaAdServices_) {
      if (!readiness.empty()) readiness += " | ";
      readiness +=
          std::string(service->ServiceClassName()) + " isReady: " + Bool(service->IsAOAReady());
    }
    logService_->Log(
        fmt::format("vantorlog: AdServiceWrapper: ShowAOAAdsIfAvailable: useAdmob: {0} | {1}",
                    Bool(useAdmob), readiness));
  }
  const std::string_view admob = platform::TypeName<services::AdMobWrapper>();
  for (const auto& service : aoaAdServices_) {
    // Keeps the AdMob class when useAdmob is set and the other classes when it is not. A ready
    // service of the wrong kind is passed over, even if no other is ready.
    if (!service->IsAOAReady() || (service->ServiceClassName() == admob) != useAdmob) continue;
    signalBus_->Fire(services::AppOpenCalledSignal(""));
    service->ShowAOAAds();
    // Set on a resume as well, so an ad shown then also ends the first-open tries.
    isCheckedShowFirstOpen_ = true;
    isOpenedAOAFirstOpen_ = true;
    return;
  }
}

void TavexAdServiceWrapper::OnApplicationPause(const framework::ApplicationPauseSignal& signal) {
  if (signal.PauseStatus) {
    // The span away is measured by the clock and not by frames, since Tick may not run in the
    // background.
    startBackgroundTime_ = clock_->Now();
    return;
  }
  const double away = SecondsSince(startBackgroundTime_);
  // With a minimum of 10 s, 9.9 s away is just logged and 10 s goes on to the guard check.
  if (away < adServicesConfig_->MinPauseSecondToShowAoaAd()) {
    logService_->Log(fmt::format("AOA background time: {0}", away));
    return;
  }
  // A raised guard means the player is coming back from an ad, a purchase or a permission request.
  if (!isResumedFromAnotherServices_) ShowAOAAdsIfAvailable(false);
}

void TavexAdServiceWrapper::ShownAdInDifferentProcessHandler() {
  isResumedFromAnotherServices_ = true;
}

// Each return clears the guard 1 s of game time later, whatever happened meanwhile.
void TavexAdServiceWrapper::CloseAdInDifferentProcessHandler() { ClearGuardAfterDelay().Forget(); }

platform::Task<> TavexAdServiceWrapper::ClearGuardAfterDelay() {
  // The delay keeps the guard up for a resume signal that arrives shortly after the close signal.
  auto wait = platform::Delay(1.0, platform::DelayType::DeltaTime, lifetime_.Token());
  // A cancelled wait throws here, so the flag is not written once the wrapper is being destroyed.
  co_await wait;
  isResumedFromAnotherServices_ = false;
}

// ---- Interstitials ----

bool TavexAdServiceWrapper::CanShowInterstitialAd(const std::string& place, bool force) {
  const auto& placements = adServicesConfig_->InterstitialAdActivePlacements();
  const bool enabled = adServicesConfig_->EnableInterstitialAd() &&
                       (Contains(placements, "") || Contains(placements, place));
  const int currentLevel = levelDataController_->CurrentLevel();
  const int startLevel = adServicesConfig_->InterstitialAdStartLevel();
  logService_->Log(fmt::format(
      "vantorlog: ShowInterstitialAd1 {0} force {1} EnableInterstitialAd {2} CurrentLevel {3} "
      "InterstitialAdStartLevel {4}",
      place, Bool(force), Bool(enabled), currentLevel, startLevel));
  // force has no say in these checks: a disabled placement, removed ads or a low level refuse a
  // forced request too.
  if (!enabled || IsRemovedAds()) return false;
  // A start level of 5 refuses level 4 and lets level 5 through.
  if (currentLevel < startLevel) return false;

  double interval = adServicesConfig_->InterstitialAdInterval();
  const auto& capping = Settings().CustomInterstitialCappingTime;
  // A placement's own capping replaces the general interval if it is 0 or more. With a general 30
  // s, a custom 10 gives 10 s, 0 gives no wait, and -1 leaves 30 s.
  if (const auto custom = capping.find(place);
      custom != capping.end() && custom->second.AndroidCapping >= 0) {
    interval = custom->second.AndroidCapping;
  }
  // The first session and later ones have separate delays before their first interstitial.
  const double firstDelay = gameSessionDataController_->OpenTime() <= 1
                                ? adServicesConfig_->DelayFirstInterstitialAdInterval()
                                : adServicesConfig_->DelayFirstInterNewSession();
  const bool belowInterval = totalNoAdsPlayingTime_ < interval;
  const bool belowFirstDelay = totalNoAdsPlayingTime_ < firstDelay;
  logService_->Log(fmt::format("vantorlog: ShowInterstitialAd2 {0} force {1} check1 {2} check2 {3}",
                               place, Bool(force), Bool(belowInterval), Bool(belowFirstDelay)));
  // The first delay counts until one interstitial has been displayed. With an interval of 30 s, a
  // first delay of 60 s and 40 s played, the first ad is refused because 40 < 60, while a later
  // one passes. force skips both time checks.
  if ((belowInterval || (totalInterstitialAdsShowedInSession_ == 0 && belowFirstDelay)) && !force) {
    logService_->Warning("InterstitialAd was not passed interval");
    return false;
  }
  return true;
}

// Returns true once a ready service is chosen and the request accepted, which is before the
// outcome is known; the callback then gets its answer from a later signal. On a refusal the
// callback runs with false before the method returns.
bool TavexAdServiceWrapper::ShowInterstitialAd(const std::string& place,
                                               std::function<void(bool)> onShowInterstitialFinished,
                                               bool force) {
  if (!CanShowInterstitialAd(place, force)) {
    if (onShowInterstitialFinished) onShowInterstitialFinished(false);
    return false;
  }
  // Goes out after the rules have passed but before readiness is known, so an eligible request may
  // still end without an ad.
  signalBus_->Fire(services::InterstitialAdEligibleSignal(place));
  const std::shared_ptr<IAdServices> service = ChooseReady(
      "ShowInterstitialAd", place, interstitialAdServices_, &IAdServices::IsInterstitialAdReady);
  if (!service) {
    logService_->Warning("vantorlog: ShowInterstitialAd - InterstitialAd was not loaded");
    if (onShowInterstitialFinished) onShowInterstitialFinished(false);
    return false;
  }
  logService_->Log("vantorlog: ShowInterstitialAd " + place + " - " + ClassNameOf(*service));
  // A request still waiting for its ad is answered now: only the newest callback is kept.
  FinishInterstitial(false);
  // Stored before the ad is started, so that an outcome signalled from inside the show call finds
  // it.
  onInterstitialFinishedAction_ = std::move(onShowInterstitialFinished);
  if (Settings().EnableBreakAds()) {
    ShowAfterBreakAds(service, place).Forget();
  } else {
    InternalShowInterstitial(*service, place);
  }
  return true;
}

// Takes the service and the place by value, since the coroutine resumes after the caller's
// references may have ended.
platform::Task<> TavexAdServiceWrapper::ShowAfterBreakAds(std::shared_ptr<IAdServices> service,
                                                          std::string place) {
  // A popup that cannot be made opens as none: the ad the caller was promised still comes.
  auto opening = screenManager_->OpenScreen<BreakAdsPopupPresenter>();
  co_await opening;
  // Unscaled, so the ad still comes if the time scale is 0. The popup is not closed here; its
  // helper does that on the interstitial's signals or its own timer.
  auto pause = platform::Delay(0.5, platform::DelayType::UnscaledDeltaTime, lifetime_.Token());
  co_await pause;
  InternalShowInterstitial(*service, place);
}

void TavexAdServiceWrapper::InternalShowInterstitial(IAdServices& service,
                                                     const std::string& place) {
  // Reset at the call as well as at the close, so a second request made before the ad appears is
  // held back by the interval.
  totalNoAdsPlayingTime_ = 0;
  signalBus_->Fire(services::InterstitialAdCalledSignal(place, CallInfo(service, place, "INTER")));
  adsController_->UpdateWatchedInterstitialAds();
  // Raised before the service is called, because the game may be paused before the displayed
  // signal arrives.
  isResumedFromAnotherServices_ = true;
  service.ShowInterstitialAd(place);
}

void TavexAdServiceWrapper::OnInterstitialDisplayed() {
  // Counts displayed ads and not calls, so a failed display leaves the session's first delay in
  // force.
  ++totalInterstitialAdsShowedInSession_;
  ShownAdInDifferentProcessHandler();
}

void TavexAdServiceWrapper::OnInterstitialClosed() {
  FinishInterstitial(true);
  // Time counted while the ad was open is dropped, which makes the interval run from the close.
  totalNoAdsPlayingTime_ = 0;
}

// Leaves the play time as it is; the show call has already set it to 0.
void TavexAdServiceWrapper::OnInterstitialDisplayedFailed() { FinishInterstitial(false); }

void TavexAdServiceWrapper::FinishInterstitial(bool shown) {
  // The member is emptied before the call, so a callback runs once at most, and one that requests
  // another interstitial can store its own without losing it.
  if (auto callback = std::exchange(onInterstitialFinishedAction_, nullptr)) callback(shown);
}

// Works for both ad types through the readiness method passed in. Returns null when no service in
// the ranking is ready.
std::shared_ptr<IAdServices> TavexAdServiceWrapper::ChooseReady(
    const char* request, const std::string& place,
    const std::vector<std::shared_ptr<IAdServices>>& ranked,
    bool (IAdServices::*isReady)(const std::string&)) {
  std::string readiness;
  // Asks all services, in injected order, so the log line also shows those ranked behind the
  // chosen one.
  for (const auto& service : adServices_) {
    if (!readiness.empty()) readiness += ", ";
    readiness += fmt::format("{0}: {1}", ClassNameOf(*service), Bool(((*service).*isReady)(place)));
  }
  logService_->Log(fmt::format("vantorlog: {0} {1} - {2}", request, place, readiness));
  // The first ready service by rank wins: with A before B and just B ready, B is returned.
  for (const auto& service : ranked) {
    if (((*service).*isReady)(place)) return service;
  }
  return nullptr;
}

// ---- Rewarded ads ----

bool TavexAdServiceWrapper::IsRewardedAdReady(const std::string& place) {
  // The enable switch and the free placements are not consulted, so this can be false where
  // ShowRewardedAd would grant the reward at once.
  return std::any_of(adServices_.begin(), adServices_.end(),
                     [&](const auto& s) { return s->IsRewardedAdReady(place); });
}

void TavexAdServiceWrapper::ShowRewardedAd(const std::string& place,
                                           std::function<void()> onComplete,
                                           std::function<void()> onFail) {
  // With rewarded ads off, or at a free placement, the reward is granted without an ad and without
  // any ad signal.
  if (!adServicesConfig_->EnableRewardedAd() ||
      Contains(adServicesConfig_->RewardedAdFreePlacements(), place)) {
    if (onComplete) onComplete();
    return;
  }
  signalBus_->Fire(services::RewardedAdEligibleSignal(place));
  const std::shared_ptr<IAdServices> chosen =
      ChooseReady("ShowRewardedAd", place, rewardedAdServices_, &IAdServices::IsRewardedAdReady);
  if (!chosen) {
    logService_->Warning("Rewarded was not loaded");
    // The caller hears of the failure before the toast is requested.
    if (onFail) onFail();
    toastController_->ShowToast("There is no Ads!", 0, 0, ToastPosition::Center);
    return;
  }
  // The reference holds for the rest of the method, as chosen keeps the service alive.
  IAdServices& service = *chosen;
  logService_->Log("vantorlog: ShowRewardedAd " + place + " - " + ClassNameOf(service));
  signalBus_->Fire(services::RewardedAdCalledSignal(place, CallInfo(service, place, "REWARDED")));
  adsController_->UpdateWatchedRewardedAds();
  // Raised ahead of the displayed signal, as for interstitials.
  isResumedFromAnotherServices_ = true;
  service.ShowRewardedAd(
      place,
      [this, alive = lifetime_.Token(), onComplete = std::move(onComplete)] {
        // Uses the captured callback and no member, so the player gets the reward even if the
        // wrapper is gone by then.
        if (onComplete) onComplete();
        // The token is a copy and must be tested first: after destruction it reads as cancelled,
        // and the condition stops before it touches a member.
        if (!alive.IsCancellationRequested() &&
            adServicesConfig_->ResetInterAdIntervalAfterRewardAd()) {
          totalNoAdsPlayingTime_ = 0;
        }
      },
      std::move(onFail));
}

// ---- Removing ads ----

void TavexAdServiceWrapper::RemoveAds() {
  // Comes before the banners are taken down, so that a show requested from then on finds ads
  // removed.
  for (const auto& service : adServices_) service->RemoveAds();
  for (const auto& mrec : mrecAdServices_) mrec->HideAllMREC();
  collapsibleBannerAd_->DestroyCollapsibleBannerAd();
  if (bannerAdService_) bannerAdService_->DestroyBannerAd();
  // Fired last, when listeners can already see the ads gone.
  signalBus_->Fire<OnRemoveAdsSucceedSignal>();
}

bool TavexAdServiceWrapper::IsRemovedAds() const {
  // One service reporting the removal is enough. Interstitials, app-open ads and banners obey it;
  // ShowRewardedAd does not ask.
  return std::any_of(adServices_.begin(), adServices_.end(),
                     [](const auto& s) { return s->IsRemoveAds(); });
}

// ---- Banners ----

void TavexAdServiceWrapper::ShowBannerAd(int width, int height, bool forceShowMediation) {
  ShowBannerFlow(width, height, forceShowMediation).Forget();
}

platform::Task<> TavexAdServiceWrapper::ShowBannerFlow(int width, int height,
                                                       bool forceShowMediation) {
  if (IsRemovedAds() || !bannerAdService_) co_return;
  // Set before the wait below, so a HideBannerAd during the wait can clear it and the later check
  // gives up the show.
  isShowBannerAd_ = true;
  // A banner asked for early waits here until its service is initialized, polled each Update and
  // ended by the lifetime token.
  auto initialized = platform::WaitUntil([this] { return bannerAdService_->IsAdsInitialized(); },
                                         platform::FramePhase::Update, lifetime_.Token());
  co_await initialized;
  logService_->Log(fmt::format("vantorlog: ShowBannerAd this.adServicesConfig.EnableBannerAd {0}",
                               Bool(adServicesConfig_->EnableBannerAd())));
  if (!adServicesConfig_->EnableBannerAd()) co_return;
  logService_->Log(
      fmt::format("vantorlog: ShowBannerAd IsShowBannerAd {0}", Bool(isShowBannerAd_)));
  // The wish may have changed during the wait, so it is read again.
  if (!isShowBannerAd_) co_return;
  const bool collapsible = adServicesConfig_->EnableCollapsibleBanner();
  logService_->Log(
      fmt::format("vantorlog: ShowBannerAd EnableCollapsibleBanner {0}, "
                  "PreviousCollapsibleBannerAdLoadedFail {1}",
                  Bool(collapsible), Bool(previousCollapsibleBannerAdLoadedFail_)));
  const auto position = Settings().BannerPosition();
  // The ordinary banner is used when the caller forces it, when collapsible banners are off, or
  // when the last collapsible one failed to load with the fallback enabled.
  if (forceShowMediation || !collapsible || previousCollapsibleBannerAdLoadedFail_) {
    // Removes the other kind first, so the two banners do not show together; the collapsible
    // branch hides the ordinary one likewise.
    HideCollapsibleBanner();
    bannerAdService_->ShowBannerAd(position, width, height);
    logService_->Log("vantorlog: InternalShowMediationBannerAd");
  } else {
    const bool expandOnRefresh = adServicesConfig_->CollapsibleBannerExpandOnRefreshEnabled();
    // A timed refresh follows its setting, while an ordinary show needs the interval to have
    // passed. At an interval of 60 s, 59 s after the last new guid keeps the old one and 60 s
    // takes another.
    const bool useNewGuid = isRefreshingCollapsible_
                                ? expandOnRefresh
                                : SecondsSince(lastCollapsibleBannerChangeGuid_) >=
                                      adServicesConfig_->CollapsibleBannerADInterval();
    // Moved on for a new guid alone; otherwise frequent shows would keep pushing the next one
    // away.
    if (useNewGuid) lastCollapsibleBannerChangeGuid_ = clock_->Now();
    bannerAdService_->HideBannedAd();
    collapsibleBannerAd_->ShowCollapsibleBannerAd(useNewGuid, position);
    logService_->Log(fmt::format(
        "vantorlog: ShowCollapsibleBannerAd refreshing: {0}, expandOnRefresh: {1}, useNewGuid: {2}",
        Bool(isRefreshingCollapsible_), Bool(expandOnRefresh), Bool(useNewGuid)));
    // Cleared once used, so the next show counts as an ordinary one unless the timer sets it
    // again.
    isRefreshingCollapsible_ = false;
    ScheduleCollapsibleRefresh();
  }
  // A load failure counts for one show, and the next ordinary request tries the collapsible banner
  // again.
  previousCollapsibleBannerAdLoadedFail_ = false;
  signalBus_->Fire(TavexOnUpdateBannerStateSignal(true));
}

void TavexAdServiceWrapper::HideCollapsibleBanner() {
  // A refresh left pending would bring the banner back after it was destroyed.
  if (refreshCollapsibleCts_) refreshCollapsibleCts_->Cancel();
  refreshCollapsibleCts_.reset();
  collapsibleBannerAd_->DestroyCollapsibleBannerAd();
}

void TavexAdServiceWrapper::ScheduleCollapsibleRefresh() {
  // At most one refresh is pending: a new show restarts the wait instead of adding another.
  if (refreshCollapsibleCts_) refreshCollapsibleCts_->Cancel();
  refreshCollapsibleCts_.reset();
  const int interval = adServicesConfig_->CollapsibleBannerExpandOnRefreshInterval();
  // An interval of 0 or less turns the refresh off, even with the auto-refresh setting on.
  if (interval <= 0 || !adServicesConfig_->CollapsibleBannerAutoRefreshEnabled()) return;
  refreshCollapsibleCts_ = std::make_unique<platform::CancellationTokenSource>();
  RefreshCollapsibleAfter(interval, refreshCollapsibleCts_->Token()).Forget();
}

platform::Task<> TavexAdServiceWrapper::RefreshCollapsibleAfter(double seconds,
                                                                platform::CancellationToken token) {
  auto wait = platform::Delay(seconds, platform::DelayType::UnscaledDeltaTime, std::move(token));
  co_await wait;
  // Set before the show, whose flow reads it to choose the guid. A refresh that shows the
  // collapsible banner schedules the next one, so the cycle goes on until it is cancelled.
  isRefreshingCollapsible_ = true;
  ShowBannerAd(320, 50, false);
}

void TavexAdServiceWrapper::OnCollapsibleBannerLoadFailed() {
  if (!adServicesConfig_->EnableCollapsibleBannerFallback()) return;
  // Has to be set before the show, as it is what sends the flow to the ordinary banner.
  previousCollapsibleBannerAdLoadedFail_ = true;
  ShowBannerAd(320, 50, false);
}

void TavexAdServiceWrapper::HideBannerAd() {
  // Cleared first, so that a show still waiting for initialization and a banner presented late
  // both see that none is wanted.
  isShowBannerAd_ = false;
  HideCollapsibleBanner();
  if (bannerAdService_) bannerAdService_->HideBannedAd();
  signalBus_->Fire(TavexOnUpdateBannerStateSignal(false));
  logService_->Log("vantorlog: HideBannerAd");
}

void TavexAdServiceWrapper::OnBannerPresented() {
  if (!bannerAdService_) return;
  // A banner can finish loading after it was hidden or ads were removed. Removal is tested first,
  // since it destroys the banner for good, while a hidden one is kept for the next show.
  if (IsRemovedAds()) {
    bannerAdService_->DestroyBannerAd();
  } else if (!isShowBannerAd_) {
    bannerAdService_->HideBannedAd();
  }
}

}  // namespace metagame
