/*
 * Gives UI tests a project scope filled with the meta-game. The constructor stores a
 * configureProject callback; when it is invoked, RegisterMeta adds the signals, fakes, tables,
 * controllers and ad policy to the builder, and extraProject follows. Members such as ads, remote,
 * clock and audio are the very instances handed to the builder, so a test sets them up or reads
 * them directly. Changes to tables or extraProject must be made before the callback runs, while
 * StartMeta and Ads need the built scope.
 */
#pragma once

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "framework/application/application_pause_signal.hpp"
#include "framework/data/handle_local_user_data_services.hpp"
#include "framework/data/user_data_loaded_signal.hpp"
#include "framework/di/kovix_extensions.hpp"
#include "framework/signals/signal_bus_kovix.hpp"
#include "metagame/ads/ad_policy_fakes.hpp"
#include "metagame/ads/ad_service_order.hpp"
#include "metagame/ads/tavex_ad_service_wrapper.hpp"
#include "metagame/feedback/tavex_vibration_service.hpp"
#include "metagame/installer/tavex_local_data_kovix.hpp"
#include "metagame/installer/tavex_signal_kovix.hpp"
#include "metagame/internet/internet_service.hpp"
#include "metagame/settings/game_features_setting.hpp"
#include "metagame/signals/on_request_permission_complete_signal.hpp"
#include "metagame/signals/on_request_permission_start_signal.hpp"
#include "metagame/testing/meta_core_scope.hpp"
#include "metagame/testing/tavex_ui_test.hpp"
#include "metagame/ui/tavex_feature_config.hpp"
#include "metagame/ui/tavex_sound_services.hpp"
#include "metagame/ui/toast_controller.hpp"
#include "platform/device/recorded_haptics.hpp"
#include "services/ads/ad_service_kovix.hpp"
#include "services/ads/settings/ad_services_config.hpp"
#include "services/ads/settings/third_parties_config.hpp"
#include "services/analytics/analytics_signals.hpp"
#include "services/purchase/iap_signals.hpp"
#include "services/remote_config/remote_config_setting.hpp"
#include "services/testing/fake_remote_config.hpp"
#include "services/testing/recording_analytics.hpp"

namespace metagame::testing {

// The library's UI sounds, written to a recording audio service.
class RecordedSoundServices final : public TavexSoundServices {
 public:
  // Shares the recorder with the fixture, so UI sounds and those played through IAudioService end
  // up in the same list.
  explicit RecordedSoundServices(std::shared_ptr<RecordingAudioService> audio)
      : audio_(std::move(audio)) {}
  // The name comes from the base class's key method. The recorder keeps just that name, so the
  // other arguments have no effect here.
  void PlaySoundWin() override { audio_->PlaySound(KeySoundWin(), false, 1, 1, false); }
  void PlaySoundLose() override { audio_->PlaySound(KeySoundLose(), false, 1, 1, false); }
  void PlaySoundClick() override { audio_->PlaySound(KeySoundClick(), false, 1, 1, false); }

 private:
  std::shared_ptr<RecordingAudioService> audio_;
};

// A headless game over the shipped content whose project scope holds the meta-game: its records
// and controllers over the test's tables, the ad policy over one fake ad network ("Max", whose
// readiness and rewarded callbacks the test drives), remote values, the feature settings, the
// sound and vibration services (sounds recorded in `audio`) and recorded analytics. A fixture
// derived from it may add its own registrations (`extraProject`), then calls Boot() and, to start
// the records, StartMeta().
class TavexProjectTest : public TavexUiTest {
 protected:
  TavexProjectTest() {
    // If the file cannot be opened, the stream yields no characters and Parse receives an empty
    // text, so the content folder must sit beside the test data.
    std::ifstream in(BRAMBLET_TESTDATA_DIR "/../content/Views/TavexToast.prefab");
    toastPrefab = platform::Prefab::Parse(
        engine, std::string(std::istreambuf_iterator<char>(in), {}), "TavexToast.prefab");
    // Capturing this delays the reading of tables and fakes until the callback runs, which leaves
    // a derived fixture's constructor time to change them.
    configureProject = [this](platform::di::ContainerBuilder& builder) {
      RegisterMeta(builder);
      // Comes after RegisterMeta, so a fixture's own registrations follow the standard ones. It
      // may stay empty.
      if (extraProject) extraProject(builder);
    };
  }

  // Tables loaded, then the records (a frame passes), as at start-up.
  void StartMeta() {
    Bus().Fire<tables::LoadBlueprintDataSucceedSignal>();
    auto load = Resolve<UserDataManager>()->LoadUserData();
    // The load needs a frame to finish; Result comes after it and brings out any error the load
    // ended with.
    Step();
    load.Result();
  }

  // The temporary shared pointer ends with this statement, so the reference relies on the scope
  // keeping its singleton alive.
  TavexAdServiceWrapper& Ads() { return *Resolve<TavexAdServiceWrapper>(); }
  // Completes the rewarded ad the fake network shows (or fails it).
  void FinishRewardedAd(bool completed = true) {
    // The callback is copied out and both slots are cleared before it runs. An ad requested from
    // inside the callback therefore keeps its new callbacks, and a second call without a new ad
    // fails the assertion.
    std::function<void()> done = completed ? ads->completed : ads->failed;
    ads->completed = nullptr;
    ads->failed = nullptr;
    // On failure ASSERT_TRUE returns from this function, so an empty callback is never invoked.
    ASSERT_TRUE(done) << "no rewarded ad is showing";
    done();
  }

  std::function<void(platform::di::ContainerBuilder&)> extraProject;
  // The texts are parsed when RegisterMeta runs; editing them later does not change the registered
  // tables.
  MetaTables tables;
  // Declared ahead of ads, whose initializer takes it. The MREC and collapsible banner fakes are
  // handed the same log.
  CallLog calls;
  std::shared_ptr<FakeAdService> ads = std::make_shared<FakeAdService>("Max", calls);
  std::shared_ptr<services::testing::FakeRemoteConfig> remote =
      std::make_shared<services::testing::FakeRemoteConfig>();
  std::shared_ptr<services::ThirdPartiesConfig> thirdParties =
      std::make_shared<services::ThirdPartiesConfig>();
  std::shared_ptr<GameFeaturesSetting> features = std::make_shared<GameFeaturesSetting>();
  std::shared_ptr<platform::ManualSystemClock> clock =
      std::make_shared<platform::ManualSystemClock>();
  std::shared_ptr<services::testing::MemoryPlayerPrefs> prefs =
      std::make_shared<services::testing::MemoryPlayerPrefs>();
  std::shared_ptr<RecordingAudioService> audio = std::make_shared<RecordingAudioService>();
  std::shared_ptr<FakeCurrencyFlight> flight = std::make_shared<FakeCurrencyFlight>();
  std::shared_ptr<services::testing::RecordingAnalytics> analytics =
      std::make_shared<services::testing::RecordingAnalytics>();
  std::shared_ptr<platform::device::RecordedHaptics> haptics =
      std::make_shared<platform::device::RecordedHaptics>(true);
  // Starts as connected, so code that asks for the network finds it unless a test changes this.
  std::shared_ptr<platform::device::Reachability> reachability =
      std::make_shared<platform::device::Reachability>(
          platform::device::NetworkReachability::ReachableViaLocalAreaNetwork);
  // Kept as a member because RegisterMeta instantiates its root later than the constructor parses
  // it.
  std::shared_ptr<platform::Prefab> toastPrefab;

 private:
  void RegisterMeta(platform::di::ContainerBuilder& builder) {
    using framework::SignalBusKovix;
    using platform::di::Lifetime;
    // The framework, table, ad revenue, purchase and permission signals are declared one by one;
    // the two calls that follow add the sets for ads and for the game.
    SignalBusKovix::DeclareSignal<framework::UserDataLoadedSignal>(builder);
    SignalBusKovix::DeclareSignal<tables::LoadBlueprintDataSucceedSignal>(builder);
    SignalBusKovix::DeclareSignal<framework::ApplicationPauseSignal>(builder);
    SignalBusKovix::DeclareSignal<services::AdRevenueSignal>(builder);
    SignalBusKovix::DeclareSignal<services::OnStartDoingIAPSignal>(builder);
    SignalBusKovix::DeclareSignal<services::OnIAPPurchaseSuccessSignal>(builder);
    SignalBusKovix::DeclareSignal<services::OnIAPPurchaseFailedSignal>(builder);
    SignalBusKovix::DeclareSignal<OnRequestPermissionStartSignal>(builder);
    SignalBusKovix::DeclareSignal<OnRequestPermissionCompleteSignal>(builder);
    services::AdServiceKovix::DeclareAdSignals(builder);
    TavexSignalKovix::DeclareTavexSignals(builder);
    // Registering under the interface makes code that asks for ISystemClock receive the manual
    // clock held by the fixture.
    builder.RegisterInstance<platform::ISystemClock>(clock);
    builder.RegisterInstance<platform::storage::IPlayerPrefs>(prefs);
    builder.Register<framework::HandleLocalUserDataServices>(Lifetime::Singleton)
        .AsImplementedInterfaces();
    builder.RegisterInstance<ICurrencyFlight>(flight);
    builder.RegisterInstance<framework::IAudioService>(audio);
    builder.RegisterInstance<services::IAnalyticServices>(analytics);
    builder.RegisterInstance<platform::device::IReachability>(reachability);
    builder.RegisterInstance<platform::device::IHaptics>(haptics);
    builder.Register<InternetService>(Lifetime::Singleton).AsImplementedInterfaces();
    // Each of these calls parses one CSV text into a new blueprint object and registers that
    // object.
    MetaCoreScope::Table<TavexCurrencyBlueprint>(builder, tables.currency);
    MetaCoreScope::Table<TavexItemBlueprint>(builder, tables.item);
    MetaCoreScope::Table<TavexShopBlueprint>(builder, tables.shop);
    MetaCoreScope::Table<TavexLevelBlueprint>(builder, tables.level);
    MetaCoreScope::Table<TavexDailyRewardBlueprint>(builder, tables.dailyReward);
    MetaCoreScope::Table<TavexFTUEBlueprint>(builder, tables.ftue);
    TavexLocalDataKovix::RegisterTavexLocalData<framework::ReflectionExtensions::Concat<
        platform::di::Types<framework::SoundSetting>, TavexRecords, TavexControllers>>(builder);
    builder.RegisterInstance(features);
    builder.RegisterInstance<TavexSoundServices>(std::make_shared<RecordedSoundServices>(audio));
    builder.Register<TavexVibrationService>(Lifetime::Singleton).AsImplementedInterfaces();
    framework::KovixExtensions::AsInterfacesAndSelf(
        builder.Register<TavexFeatureConfig>(Lifetime::Singleton));
    builder.RegisterInstance<services::IRemoteConfig>(remote);
    // Created directly and not by the engine, so OnEnable has to be called by hand before the
    // object is registered.
    auto remoteKeys = std::make_shared<services::RemoteConfigSetting>();
    remoteKeys->OnEnable();  // the key table with its defaults
    builder.RegisterInstance(remoteKeys);
    framework::KovixExtensions::AsInterfacesAndSelf(
        builder.Register<services::AdServicesConfig>(Lifetime::Singleton));
    builder.RegisterInstance<services::IAdServices>(ads);
    builder.RegisterInstance<services::IMRECAdService>(std::make_shared<FakeMrecService>(calls));
    builder.RegisterInstance<services::ICollapsibleBannerAd>(
        std::make_shared<FakeCollapsibleBanner>(calls));
    builder.RegisterInstance(thirdParties);
    platform::GameObject& toastObject = platform::Instantiate(toastPrefab->Root());
    // Keeps the toast alive when a test changes scenes; otherwise the pointer registered below
    // would be left dangling.
    engine.Scenes().DontDestroyOnLoad(toastObject);
    // The aliasing constructor with an empty owner makes a shared pointer that never deletes its
    // target. The toast belongs to its GameObject, so the pointer is valid just as long as that
    // object lives.
    builder.RegisterInstance(std::shared_ptr<ToastController>(
        std::shared_ptr<ToastController>(), toastObject.GetComponent<ToastController>()));
    // Registered under its own class as well as its interfaces, because Ads() resolves the
    // concrete type.
    framework::KovixExtensions::AsInterfacesAndSelf(
        builder.Register<TavexAdServiceWrapper>(Lifetime::Singleton));
  }
};

}  // namespace metagame::testing
