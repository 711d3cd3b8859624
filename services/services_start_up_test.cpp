// The services of this library wired as the project scope wires them, started by the lifecycle
// bridge over the simulated outside SDKs.

#include <gtest/gtest.h>

#include "framework/config/qorra_config.hpp"
#include "framework/di/kovix_adapter.hpp"
#include "framework/log_service.hpp"
#include "framework/signals/signal_bus_kovix.hpp"
#include "platform/core/console.hpp"
#include "platform/core/random.hpp"
#include "platform/core/testing/test_loop.hpp"
#include "platform/device/desktop_application.hpp"
#include "platform/engine/engine.hpp"
#include "platform/sdk/ads_max/simulated_max_sdk.hpp"
#include "platform/sdk/ads_mobile/simulated_mobile_ads.hpp"
#include "platform/sdk/bytebrew/simulated_bytebrew.hpp"
#include "platform/sdk/consent/simulated_consent_sdk.hpp"
#include "platform/sdk/firebase/simulated_firebase_app.hpp"
#include "platform/sdk/firebase/simulated_remote_config.hpp"
#include "services/ads/ad_service_kovix.hpp"
#include "services/ads/admob/ad_mob_wrapper.hpp"
#include "services/ads/max/app_lovin_ads_wrapper.hpp"
#include "services/ads/preload_ad_service.hpp"
#include "services/analytics/analytic_config.hpp"
#include "services/analytics/analytic_service_kovix.hpp"
#include "services/purchase/iap_kovix.hpp"
#include "services/remote_config/remote_config_fetched_succeeded_signal.hpp"
#include "services/remote_config/remote_config_kovix.hpp"
#include "services/testing/memory_player_prefs.hpp"

namespace services {
namespace {

using platform::di::Lifetime;

// Wires the services into one container with simulated SDKs beneath them. The constructor only
// loads the configuration; Build registers and starts everything, and Frames then moves time on. A
// test that needs other settings must change them before Build.
class ServicesStartUpTest : public ::testing::Test {
 protected:
  ServicesStartUpTest() {
    // Reads the Resources folder under the content directory beside the test data, so these tests
    // depend on the ids and keys kept there.
    const platform::storage::Resources content(BRAMBLET_TESTDATA_DIR "/../content/Resources");
    thirdParties = ThirdPartiesConfig::Load(content);
    remoteTable = RemoteConfigSetting::Load(content);
    // Differs from the built-in default of 5, so reading 2 later proves that the remote value
    // arrived.
    remote->SetServerValues({{"interval_load_ads", "2"}});
  }

  // Kept apart from the constructor because it also starts the services, after which edits to the
  // configuration could come too late.
  void Build() {
    platform::di::ContainerBuilder builder;
    builder.Register<framework::KovixAdapter>(Lifetime::Scoped).AsImplementedInterfaces();
    framework::SignalBusKovix::RegisterSignalBus(builder);
    builder.Register<framework::LogService>(Lifetime::Singleton).AsImplementedInterfaces();
    builder.RegisterInstance(std::make_shared<testing::MemoryPlayerPrefs>())
        .As<platform::storage::IPlayerPrefs>();
    builder.RegisterInstance(std::make_shared<platform::ManualSystemClock>())
        .As<platform::ISystemClock>();
    builder.RegisterInstance(monotonic).As<platform::IMonotonicClock>();
    builder.RegisterInstance(std::make_shared<platform::SeededRandom>(9)).As<platform::IRandom>();
    builder.RegisterInstance(std::make_shared<platform::device::DesktopApplication>())
        .As<platform::device::IApplication>();
    auto qorra = std::make_shared<framework::QorraConfig>();
    // Added before RefreshData, so that the refresh sees it.
    qorra->gameConfigs.push_back(std::make_shared<AnalyticConfig>());
    qorra->RefreshData();
    builder.RegisterInstance(qorra);
    builder.RegisterInstance(thirdParties);
    builder.RegisterInstance(remoteTable);
    // The container sees the SDKs only through their interfaces, while the fixture keeps the
    // concrete simulations to inspect their journals.
    builder.RegisterInstance(max).As<platform::sdk::ads_max::IMaxSdk>();
    builder.RegisterInstance(mobileAds).As<platform::sdk::ads_mobile::IMobileAds>();
    builder.RegisterInstance(consent).As<platform::sdk::consent::IConsentSdk>();
    builder.RegisterInstance(firebase).As<platform::sdk::firebase::IFirebaseApp>();
    builder.RegisterInstance(remote).As<platform::sdk::firebase::IFirebaseRemoteConfig>();
    builder.RegisterInstance(byteBrew).As<platform::sdk::bytebrew::IByteBrew>();
    // RegisterRemoteConfig does not declare this signal, so it is declared here for the provider
    // that fires it.
    framework::SignalBusKovix::DeclareSignal<RemoteConfigFetchedSucceededSignal>(builder);

    // Ads are registered before remote configuration. The duplicate id test relies on this to show
    // that a failing ad service does not stop the ones after it.
    AnalyticServiceKovix::RegisterAnalyticService(builder);
    AdServiceKovix::RegisterAdService(builder);
    IAPKovix::RegisterIAPService(builder);
    RemoteConfigKovix::RegisterRemoteConfig(builder);
    scope = builder.Build();
    // Analytics is started by hand, before the scope starts the other services.
    scope->Resolve<IAnalyticServices>()->Start();
    scope->Start();
  }

  // Frames(8) runs 8 * 60 = 480 frames and moves the monotonic clock by 480 * 16 = 7680.
  void Frames(double seconds) {
    const int frames = static_cast<int>(seconds * 60);
    for (int i = 0; i < frames; ++i) {
      // The clock moves first, so the loop and the scope's tick both see the new time of this
      // frame.
      monotonic->Advance(16);
      loop.Step(platform::TestLoop::kFrame);
      scope->Tick();
    }
  }

  // The engine and the simulations below are built from this loop, so it must be declared ahead of
  // them.
  platform::TestLoop loop;
  platform::Engine engine{loop};
  platform::ConsoleCapture capture;
  // Declared before the simulations because their initializers take it.
  platform::sdk::SimulationSettings settings;
  std::shared_ptr<ThirdPartiesConfig> thirdParties;
  std::shared_ptr<RemoteConfigSetting> remoteTable;
  // Moves only in Frames; a test that waits with loop.RunUntil leaves this clock standing.
  std::shared_ptr<platform::ManualMonotonicClock> monotonic =
      std::make_shared<platform::ManualMonotonicClock>();
  std::shared_ptr<platform::sdk::ads_max::SimulatedMaxSdk> max =
      std::make_shared<platform::sdk::ads_max::SimulatedMaxSdk>(settings, loop);
  std::shared_ptr<platform::sdk::ads_mobile::SimulatedMobileAds> mobileAds =
      std::make_shared<platform::sdk::ads_mobile::SimulatedMobileAds>(settings, loop);
  std::shared_ptr<platform::sdk::consent::SimulatedConsentSdk> consent =
      std::make_shared<platform::sdk::consent::SimulatedConsentSdk>(settings, loop);
  std::shared_ptr<platform::sdk::firebase::SimulatedFirebaseApp> firebase =
      std::make_shared<platform::sdk::firebase::SimulatedFirebaseApp>(loop);
  std::shared_ptr<platform::sdk::firebase::SimulatedRemoteConfig> remote =
      std::make_shared<platform::sdk::firebase::SimulatedRemoteConfig>(settings, loop);
  std::shared_ptr<platform::sdk::bytebrew::SimulatedByteBrew> byteBrew =
      std::make_shared<platform::sdk::bytebrew::SimulatedByteBrew>(settings, loop);
  // Declared last and so destroyed first, while the loop and the simulations that its services use
  // still exist.
  std::shared_ptr<platform::di::Scope> scope;
};

TEST_F(ServicesStartUpTest, EveryServiceStartsAndAdsArriveAfterConsent) {
  Build();
  // The order of this list matters: the checks below use index 0 for MAX and index 1 for AdMob.
  auto services = scope->ResolveAll<IAdServices>();
  ASSERT_EQ(services.size(), 2u);
  EXPECT_EQ(services[0]->AdPlatform(), "applovin_max_sdk");
  EXPECT_EQ(services[1]->AdPlatform(), "admob_sdk");
  EXPECT_EQ(scope->ResolveAll<IAOAAdService>()[1]->ServiceClassName(), "AdMobWrapper");
  EXPECT_TRUE(max->Journal().Calls().empty());  // consent first

  Frames(8);  // the first pass reaches MAX before its start; the next one comes 5 s later
  EXPECT_TRUE(services[0]->IsAdsInitialized());
  // The dependency check answers on a worker thread.
  EXPECT_TRUE(
      loop.RunUntil([&] { return scope->Resolve<IRemoteConfig>()->IsConfigFetchedSucceed(); }));
  // The table's built-in default is 5; 2 is the server value set in the fixture, so the fetched
  // value has reached the ads configuration.
  EXPECT_EQ(scope->Resolve<AdServicesConfig>()->IntervalLoadAds(), 2);
  EXPECT_TRUE(services[0]->IsInterstitialAdReady("BtnExit"));
  EXPECT_TRUE(services[1]->IsRewardedAdReady(""));
  EXPECT_TRUE(scope->ResolveAll<IAOAAdService>()[1]->IsAOAReady());
  EXPECT_TRUE(capture.Contains("vantorlog: ConsentForm.LoadAndShowConsentFormIfRequired Success"));
  // Covers the whole start-up: a key missing from the table or a default that does not parse would
  // also show up here as an error.
  EXPECT_TRUE(capture.Texts(platform::LogLevel::Error).empty());
  // Ends the services explicitly, while the fixture is still whole.
  scope->Dispose();
}

TEST_F(ServicesStartUpTest, DuplicateAdMobIdsTurnOffAdMobAloneAndStartUpGoesOn) {
  // A reference into the shared configuration, so the edits below reach the services that Build
  // creates from it.
  auto& admob = thirdParties->mAdvertisingSettings.mAdMob;
  // Two placements get the same ad id, which AdMob's set-up rejects. insert_or_assign also
  // replaces an id the content may already hold for the placement.
  admob.mCustomRewardedAdIds.insert_or_assign(AdPlacement("replay"), AdId("", "same"));
  admob.mCustomRewardedAdIds.insert_or_assign(AdPlacement("unlock"), AdId("", "same"));
  Build();
  // Checked before any frame has run, since the duplicate is reported during Build itself.
  EXPECT_TRUE(capture.Contains("There is duplicated Rewarded video admob ads service"));
  Frames(8);  // the first pass reaches MAX before its start; the next one comes 5 s later
  // The AdMob SDK was never initialized, even after 8 seconds of frames, so the service stays off
  // and does not retry.
  EXPECT_TRUE(mobileAds->Journal().Named("Initialize").empty());
  // The services registered after it started: consent, preloading, remote configuration.
  EXPECT_FALSE(consent->Journal().Named("Update").empty());
  // The fetch still completes although an ad service registered earlier has failed.
  EXPECT_TRUE(
      loop.RunUntil([&] { return scope->Resolve<IRemoteConfig>()->IsConfigFetchedSucceed(); }));
  // Index 0 is MAX, whose interstitial loads as usual: the duplicate disables AdMob only.
  EXPECT_TRUE(scope->ResolveAll<IAdServices>()[0]->IsInterstitialAdReady("BtnExit"));
  scope->Dispose();
}

}  // namespace
}  // namespace services
