/*
 * Builds the ad part of the project's container and announces the ad signals to the bus. One call
 * to RegisterAdService registers the configuration, the ad networks, the preload service, the
 * revenue tracker and the consent services, then hands the same builder to DeclareAdSignals.
 * Nothing is constructed by these statements themselves; they describe what the container is to
 * build. The sequence of registrations carries meaning, so a new service has to be placed with
 * care and not just appended.
 */
#include "services/ads/ad_service_kovix.hpp"

#include "framework/di/kovix_extensions.hpp"
#include "framework/signals/signal_bus_kovix.hpp"
#include "services/ads/ad_signals.hpp"
#include "services/ads/admob/ad_mob_ad_service.hpp"
#include "services/ads/admob/ad_mob_wrapper.hpp"
#include "services/ads/max/app_lovin_ads_wrapper.hpp"
#include "services/ads/max/applovin_ad_revenue_tracker.hpp"
#include "services/ads/preload_ad_service.hpp"
#include "services/ads/settings/ad_services_config.hpp"
#include "services/ads/settings/misc_config.hpp"
#include "services/consent/app_tracking_services.hpp"
#include "services/consent/ump_consent_information.hpp"

namespace services {

// Works purely on the builder passed in and keeps no state of its own, so each call would add the
// whole set again; one call per container is enough.
void AdServiceKovix::RegisterAdService(platform::di::ContainerBuilder& builder) {
  using framework::KovixExtensions;
  // One lifetime is shared by the whole set. AdMobAdService, for one, holds its banner views and
  // full-screen ads as members, so a second instance would not know of ads the first had loaded.
  constexpr auto single = platform::di::Lifetime::Singleton;
  KovixExtensions::AsInterfacesAndSelf(builder.Register<AdServicesConfig>(single));
  KovixExtensions::AsInterfacesAndSelf(builder.Register<MiscConfig>(single));
  builder.Register<AppLovinAdsWrapper>(single).AsImplementedInterfaces();
  // Stays behind AppLovinAdsWrapper, which puts AdMob second in the lists of ad services.
  // AdMobAdService offers four interfaces: ad showing, ad loading, initialization and the
  // collapsible banner.
  builder.Register<AdMobAdService>(single).AsImplementedInterfaces();
  // This one starts the Mobile Ads SDK. It may follow AdMobAdService because that class does
  // nothing in its own Initialize.
  builder.Register<AdMobWrapper>(single).AsImplementedInterfaces();
  builder.Register<PreloadAdService>(single).AsImplementedInterfaces();
  // The ad revenue trackers (in place of discovering every IAdRevenueTracker).
  builder.Register<ApplovinAdRevenueTracker>(single).AsImplementedInterfaces();
  KovixExtensions::AsInterfacesAndSelf(builder.Register<AppTrackingServices>(single));
  builder.Register<UmpConsentInformation>(single).AsImplementedInterfaces();
  DeclareAdSignals(builder);
}

// Names each concrete signal of ad_signals.hpp once. The two base structs are left out, as they
// serve only to share fields. A signal type added to that header needs its own line here.
void AdServiceKovix::DeclareAdSignals(platform::di::ContainerBuilder& builder) {
  framework::SignalBusKovix::DeclareSignal<BannerAdPresentedSignal>(builder);
  framework::SignalBusKovix::DeclareSignal<BannerAdDismissedSignal>(builder);
  framework::SignalBusKovix::DeclareSignal<BannerAdLoadedSignal>(builder);
  framework::SignalBusKovix::DeclareSignal<BannerAdLoadFailedSignal>(builder);
  framework::SignalBusKovix::DeclareSignal<BannerAdClickedSignal>(builder);
  // The collapsible banner has its own five types, so a receiver of the plain banner signals is
  // not told about it.
  framework::SignalBusKovix::DeclareSignal<CollapsibleBannerAdPresentedSignal>(builder);
  framework::SignalBusKovix::DeclareSignal<CollapsibleBannerAdDismissedSignal>(builder);
  framework::SignalBusKovix::DeclareSignal<CollapsibleBannerAdLoadedSignal>(builder);
  framework::SignalBusKovix::DeclareSignal<CollapsibleBannerAdLoadFailedSignal>(builder);
  framework::SignalBusKovix::DeclareSignal<CollapsibleBannerAdClickedSignal>(builder);
  // AdMobAdService fires none of the MREC signals; it has no MREC format.
  framework::SignalBusKovix::DeclareSignal<MRecAdLoadedSignal>(builder);
  framework::SignalBusKovix::DeclareSignal<MRecAdLoadFailedSignal>(builder);
  framework::SignalBusKovix::DeclareSignal<MRecAdClickedSignal>(builder);
  framework::SignalBusKovix::DeclareSignal<MRecAdDisplayedSignal>(builder);
  framework::SignalBusKovix::DeclareSignal<MRecAdDismissedSignal>(builder);
  framework::SignalBusKovix::DeclareSignal<InterstitialAdLoadedSignal>(builder);
  framework::SignalBusKovix::DeclareSignal<InterstitialAdLoadFailedSignal>(builder);
  framework::SignalBusKovix::DeclareSignal<InterstitialAdClickedSignal>(builder);
  framework::SignalBusKovix::DeclareSignal<InterstitialAdDisplayedFailedSignal>(builder);
  framework::SignalBusKovix::DeclareSignal<InterstitialAdDisplayedSignal>(builder);
  framework::SignalBusKovix::DeclareSignal<InterstitialAdClosedSignal>(builder);
  framework::SignalBusKovix::DeclareSignal<InterstitialAdCalledSignal>(builder);
  framework::SignalBusKovix::DeclareSignal<InterstitialAdEligibleSignal>(builder);
  // The type names in this group differ in their prefix: the completed signal starts with
  // Rewarded, the other three with Reward. Search for both.
  framework::SignalBusKovix::DeclareSignal<RewardedInterstitialAdCompletedSignal>(builder);
  framework::SignalBusKovix::DeclareSignal<RewardInterstitialAdSkippedSignal>(builder);
  framework::SignalBusKovix::DeclareSignal<RewardInterstitialAdCalledSignal>(builder);
  framework::SignalBusKovix::DeclareSignal<RewardInterstitialAdClosedSignal>(builder);
  framework::SignalBusKovix::DeclareSignal<RewardedAdLoadedSignal>(builder);
  framework::SignalBusKovix::DeclareSignal<RewardedAdLoadFailedSignal>(builder);
  framework::SignalBusKovix::DeclareSignal<RewardedAdClickedSignal>(builder);
  framework::SignalBusKovix::DeclareSignal<RewardedAdDisplayedSignal>(builder);
  framework::SignalBusKovix::DeclareSignal<RewardedAdCompletedSignal>(builder);
  framework::SignalBusKovix::DeclareSignal<RewardedSkippedSignal>(builder);
  framework::SignalBusKovix::DeclareSignal<RewardedAdEligibleSignal>(builder);
  framework::SignalBusKovix::DeclareSignal<RewardedAdCalledSignal>(builder);
  framework::SignalBusKovix::DeclareSignal<RewardedAdOfferSignal>(builder);
  framework::SignalBusKovix::DeclareSignal<RewardedAdClosedSignal>(builder);
  framework::SignalBusKovix::DeclareSignal<RewardedAdShowFailedSignal>(builder);
  // App-open shows are reported as full-screen content being opened, failed or closed, in place of
  // the displayed and closed names used by the other formats.
  framework::SignalBusKovix::DeclareSignal<AppOpenFullScreenContentOpenedSignal>(builder);
  framework::SignalBusKovix::DeclareSignal<AppOpenFullScreenContentFailedSignal>(builder);
  framework::SignalBusKovix::DeclareSignal<AppOpenFullScreenContentClosedSignal>(builder);
  framework::SignalBusKovix::DeclareSignal<AppOpenLoadedSignal>(builder);
  framework::SignalBusKovix::DeclareSignal<AppOpenLoadFailedSignal>(builder);
  framework::SignalBusKovix::DeclareSignal<AppOpenEligibleSignal>(builder);
  framework::SignalBusKovix::DeclareSignal<AppOpenCalledSignal>(builder);
  framework::SignalBusKovix::DeclareSignal<AppOpenClickedSignal>(builder);
  // This type and the two ATT types below do not derive from BaseAdsSignal, so they carry no
  // placement.
  framework::SignalBusKovix::DeclareSignal<AppStateChangeSignal>(builder);
  framework::SignalBusKovix::DeclareSignal<AttDisplayedSignal>(builder);
  framework::SignalBusKovix::DeclareSignal<AttClosedSignal>(builder);
  framework::SignalBusKovix::DeclareSignal<AdRequestSignal>(builder);
}

}  // namespace services
