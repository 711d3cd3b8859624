/*
 * Keeps one AdMob app-open ad ready and shows it, and starts the ads SDK on the way. Start-up
 * checks the unit ids, waits for consent, initialises the SDK and requests the first ad. Later
 * requests come from a retry after a failure, from a readiness question that finds the held ad
 * expired, and from a show that has just used the ad up. The full-screen helper holds the ad and
 * its load state, while this class adds the age limit and the check for removed ads.
 */
#include "services/ads/admob/ad_mob_wrapper.hpp"

#include <map>
#include <stdexcept>

#include "platform/core/awaitables.hpp"
#include "platform/core/type_name.hpp"
#include "services/ads/ad_signals.hpp"
#include "services/ads/admob/ad_mob_ad_reports.hpp"
#include "services/analytics/analytics_signals.hpp"
#include "services/analytics/common_events.hpp"

namespace services {
namespace {

using namespace platform::sdk::ads_mobile;

bool ContainsId(const Dictionary_AdPlacement_AdId& ids, const AdId& id) {
  for (const auto& [placement, value] : ids) {
    if (value == id) return true;
  }
  return false;
}

bool HasDuplicateIds(const Dictionary_AdPlacement_AdId& ids) {
  std::map<std::string, int> count;
  for (const auto& [placement, value] : ids) {
    // Two placements on unit "x" raise its count to 2 at the second one, which ends the search.
    if (++count[value.Id()] > 1) return true;
  }
  return false;
}

}  // namespace

// appOpen_ takes references to the bus and the SDK, so both pointers must be non-null. It reads
// the members because the parameters have been moved from by then, which works as those members
// are declared before it.
AdMobWrapper::AdMobWrapper(std::shared_ptr<framework::ILogService> logService,
                           std::shared_ptr<framework::SignalBus> signalBus,
                           std::vector<std::shared_ptr<IAdServices>> adServices,
                           std::shared_ptr<IAnalyticServices> analyticServices,
                           std::shared_ptr<ThirdPartiesConfig> config,
                           std::shared_ptr<AdServicesConfig> adServicesConfig,
                           std::shared_ptr<IMobileAds> sdk,
                           std::shared_ptr<platform::ISystemClock> clock,
                           std::shared_ptr<IAdConsent> consent)
    : logService_(std::move(logService)),
      signalBus_(std::move(signalBus)),
      adServices_(std::move(adServices)),
      analyticServices_(std::move(analyticServices)),
      config_(std::move(config)),
      adServicesConfig_(std::move(adServicesConfig)),
      sdk_(std::move(sdk)),
      clock_(std::move(clock)),
      consent_(std::move(consent)),
      appOpen_(*signalBus_, *sdk_, &IMobileAds::LoadAppOpenAd) {}

AdMobWrapper::~AdMobWrapper() { lifetime_.Cancel(); }

std::string_view AdMobWrapper::ServiceClassName() const {
  return platform::TypeName<AdMobWrapper>();
}

void AdMobWrapper::Initialize() {
  try {
    VerifySetting();
  } catch (const std::invalid_argument& error) {
    logService_->Log(error.what(), framework::LogLevel::ERROR);
    return;
  }
  Init(lifetime_.Token()).Forget();
}

void AdMobWrapper::VerifySetting() const {
  const AdMobSettings& admob = settings();
  const auto& inter = admob.CustomInterstitialAdIds();
  const auto& rewarded = admob.CustomRewardedAdIds();
  if (admob.DefaultInterstitialAdId().Id().empty() &&
      ContainsId(inter, admob.DefaultInterstitialAdId())) {
    throw std::invalid_argument(
        "The default interstitial id is duplicated with custom interstitial Id");
  }
  if (HasDuplicateIds(inter)) {
    throw std::invalid_argument("There is duplicated interstitial admob ads service");
  }
  if (admob.DefaultRewardedAdId().Id().empty() &&
      ContainsId(rewarded, admob.DefaultRewardedAdId())) {
    throw std::invalid_argument("The default rewarded id is duplicated with custom rewarded Id");
  }
  if (HasDuplicateIds(rewarded)) {
    throw std::invalid_argument("There is duplicated Rewarded video admob ads service");
  }
}

platform::Task<> AdMobWrapper::Init(platform::CancellationToken token) {
  co_await platform::SwitchToMainThread();
  sdk_->SetRaiseAdEventsOnMainThread(true);
  auto consent = consent_->WhenConsentSettled();
  co_await consent;
  // Consent may settle after the wrapper is gone. The token is the coroutine's own copy, so it can
  // be asked before any member is touched again.
  if (token.IsCancellationRequested()) co_return;
  logService_->Log("AOA start init");
  sdk_->Initialize([this, alive = std::weak_ptr<bool>(alive_)] {
    if (alive.expired()) return;
    logService_->Log("AOA finished init");
    started_ = true;
    LoadAppOpenAd();
  });
}

std::shared_ptr<const AdInfo> AdMobWrapper::Info() const {
  return AdMobAdInfo(settings().AOAAdId().Id(), AppOpenFormat::Code);
}

bool AdMobWrapper::IsAoaAdAvailable(platform::DateTime now) const {
  // The limit itself is excluded: at 239 minutes the ad is usable, at 240 it is not.
  return appOpen_.Held() && now - loadedTime_ < platform::TimeSpan::FromHours(4);
}

void AdMobWrapper::LoadAppOpenAd() {
  for (const auto& service : adServices_) {
    // Checked on every request, retries included, so removing ads stops the cycle at its next
    // attempt; one service reporting removal is enough.
    if (service->IsRemoveAds()) return;
  }
  const std::string id = settings().AOAAdId().Id();
  if (IsAoaAdAvailable(clock_->UtcNow())) {
    logService_->Log("AOA ads was already loaded");
    return;
  }
  appOpen_.Load(
      id,
      [this] {
        // The helper calls this just before it swaps in the new ad, so the time belongs to the ad
        // about to be held.
        loadedTime_ = clock_->UtcNow();
        appOpen_.Slot().Loaded("", 0, Info());
      },
      [this, id](const std::string& message) {
        logService_->Log("Failed to load the ad. (reason: " + message + "), id: " + id);
        // The slot returns the seconds to wait and grows them for the next failure: 8, 16, 32, 64,
        // then 64 again.
        const int wait = appOpen_.Slot().LoadFailedRetrying("", message, 0);
        RetryAfter(wait, lifetime_.Token()).Forget();
      });
}

platform::Task<> AdMobWrapper::RetryAfter(int seconds, platform::CancellationToken token) {
  auto wait = platform::Delay(seconds, platform::DelayType::DeltaTime, std::move(token));
  co_await wait;
  appOpen_.Slot().RetryDue();
  LoadAppOpenAd();
}

void AdMobWrapper::AttachLogLines(IAppOpenAd& ad) {
  auto& events = ad.Events();
  events.opened.Add([this] { logService_->Log("vantorLog: Displayed app open ad"); });
  events.closed.Add([this] { logService_->Log("vantorLog: Closed app open ad"); });
  events.failed.Add([this](const AdError& error) {
    logService_->Log("vantorLog: Failed to present the ad (reason: " + error.GetMessage() + ")");
  });
  events.impressionRecorded.Add([this] { logService_->Log("Recorded ad impression"); });
}

bool AdMobWrapper::IsAOAReady() {
  // One reading of the clock serves both checks, so the ad cannot expire between them.
  const platform::DateTime now = clock_->UtcNow();
  // An ad held past its four hours is replaced as soon as it is asked for.
  if (started_ && appOpen_.Held() && !IsAoaAdAvailable(now)) LoadAppOpenAd();
  return IsAoaAdAvailable(now) && !appOpen_.Slot().IsOnScreen();
}

void AdMobWrapper::ShowAOAAds() {
  IAppOpenAd* ad = appOpen_.Held();
  if (!ad) {
    appOpen_.Slot().NothingToShow("");
    return;
  }
  // Handlers are attached while the ad is still held, ahead of those Show adds, so each log line
  // precedes the matching signal.
  AttachLogLines(*ad);
  const std::string id = settings().AOAAdId().Id();
  appOpen_.Show("", Info(),
                AdMobRevenueHandler(signalBus_, analyticServices_, std::string(AppOpenFormat::Code),
                                    std::nullopt, id));
  // Show has moved the ad out of the holder, so the check for an available ad fails and a
  // replacement is requested.
  LoadAppOpenAd();
}

}  // namespace services
