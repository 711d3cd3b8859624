#include "services/ads/admob/ad_mob_wrapper.hpp"

#include <map>
#include <stdexcept>

#include "platform/core/awaitables.hpp"
#include "platform/core/type_name.hpp"
#include "services/ads/ad_signals.hpp"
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
    if (++count[value.Id()] > 1) return true;
  }
  return false;
}

}  // namespace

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
      consent_(std::move(consent)) {}

AdMobWrapper::~AdMobWrapper() {
  lifetime_.Cancel();
  ReleaseShownAd();
  aoaAdLoadedInstance_.Init(nullptr, {});
}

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
  return std::make_shared<AdInfo>("admob_sdk", settings().AOAAdId().Id(), "AOA", std::nullopt,
                                  std::nullopt, 0, "USD");
}

void AdMobWrapper::LoadAppOpenAd() {
  for (const auto& service : adServices_) {
    if (service->IsRemoveAds()) return;
  }
  const std::string id = settings().AOAAdId().Id();
  if (aoaAdLoadedInstance_.IsAoaAdAvailable(clock_->UtcNow())) {
    logService_->Log("AOA ads was already loaded");
    return;
  }
  if (loading_) return;  // one request at a time
  loading_ = true;
  sdk_->LoadAppOpenAd(id, AdRequest{},
                      [this, alive = std::weak_ptr<bool>(alive_), id](
                          std::shared_ptr<IAppOpenAd> ad, std::optional<AdError> error) {
                        if (alive.expired()) {
                          if (ad) ad->Destroy();
                          return;
                        }
                        if (ad && !error) {
                          OnLoaded(std::move(ad));
                          return;
                        }
                        logService_->Log("Failed to load the ad. (reason: " +
                                         (error ? error->GetMessage() : std::string()) +
                                         "), id: " + id);
                        signalBus_->Fire(AppOpenLoadFailedSignal(""));
                        RetryAfter(backoff_.NextWait(), lifetime_.Token()).Forget();
                      });
}

void AdMobWrapper::OnLoaded(std::shared_ptr<IAppOpenAd> ad) {
  loading_ = false;
  signalBus_->Fire(AppOpenLoadedSignal("", Info()));
  backoff_.Reset();
  AttachHandlers(*ad);
  aoaAdLoadedInstance_.Init(std::move(ad), clock_->UtcNow());
}

platform::Task<> AdMobWrapper::RetryAfter(int seconds, platform::CancellationToken token) {
  auto wait = platform::Delay(seconds, platform::DelayType::DeltaTime, std::move(token));
  co_await wait;
  loading_ = false;
  LoadAppOpenAd();
}

void AdMobWrapper::AttachHandlers(IAppOpenAd& ad) {
  const auto info = Info();
  auto& events = ad.Events();
  events.opened.Add([this, info] {
    logService_->Log("vantorLog: Displayed app open ad");
    signalBus_->Fire(AppOpenFullScreenContentOpenedSignal("", info));
    isShowingAOAAd_ = true;
  });
  events.closed.Add([this, info] {
    logService_->Log("vantorLog: Closed app open ad");
    signalBus_->Fire(AppOpenFullScreenContentClosedSignal("", info));
    isShowingAOAAd_ = false;
    ReleaseShownAd();
  });
  events.failed.Add([this](const AdError& error) {
    logService_->Log("vantorLog: Failed to present the ad (reason: " + error.GetMessage() + ")");
    signalBus_->Fire(AppOpenFullScreenContentFailedSignal("", error.GetMessage()));
    ReleaseShownAd();
  });
  events.impressionRecorded.Add([this] { logService_->Log("Recorded ad impression"); });
  events.paid.Add([this, unit = info->AdUnitId](const AdValue& value) {
    auto revenue = std::make_shared<AdsRevenueEvent>();
    revenue->AdUnit = unit;
    revenue->AdFormat = "AOA";
    revenue->AdsRevenueSourceId = "admob_sdk";
    revenue->AdNetwork = "AdMob";
    revenue->Revenue = static_cast<double>(value.valueMicros) / 1'000'000.0;
    revenue->Currency = value.currencyCode;  // the paid value's own currency
    analyticServices_->Track(std::shared_ptr<IEvent>(revenue));
    signalBus_->Fire(AdRevenueSignal(revenue));
  });
}

bool AdMobWrapper::IsAOAReady() {
  const platform::DateTime now = clock_->UtcNow();
  // An ad held past its four hours is replaced as soon as it is asked for.
  if (started_ && aoaAdLoadedInstance_.HasAd() && !aoaAdLoadedInstance_.IsAoaAdAvailable(now)) {
    LoadAppOpenAd();
  }
  return aoaAdLoadedInstance_.IsAoaAdAvailable(now) && !isShowingAOAAd_;
}

void AdMobWrapper::ShowAOAAds() {
  if (!aoaAdLoadedInstance_.HasAd()) {
    signalBus_->Fire(AppOpenFullScreenContentFailedSignal("", "No ad to show"));
    return;
  }
  ReleaseShownAd();
  shownAd_ = aoaAdLoadedInstance_.Show();
  LoadAppOpenAd();
}

void AdMobWrapper::ReleaseShownAd() {
  if (shownAd_) shownAd_->Destroy();
  shownAd_.reset();
}

}  // namespace services
