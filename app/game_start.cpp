/*
 * Fills the project scope's container with the platform's services and sets the game going.
 * StartGame prepares a switched-off object carrying the scope, gives it a registration callback
 * and the toast template, then switches it on and asks for the first scene. RegisterPlatform does
 * its work through that callback: it passes on what the host already holds and creates the rest,
 * tying the services that need frames to the host's loop. The callback keeps a reference to the
 * host, so the host must outlive every use of it.
 */
#include "app/game_start.hpp"

#include <memory>
#include <utility>

#include "platform/core/random.hpp"
#include "platform/device/reachability.hpp"
#include "platform/device/recorded_haptics.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/media/audio/sound_manager.hpp"
#include "platform/net/curl_http_client.hpp"
#include "platform/sdk/ads_max/simulated_max_sdk.hpp"
#include "platform/sdk/ads_mobile/simulated_mobile_ads.hpp"
#include "platform/sdk/appsflyer/simulated_appsflyer.hpp"
#include "platform/sdk/bytebrew/simulated_bytebrew.hpp"
#include "platform/sdk/consent/simulated_consent_sdk.hpp"
#include "platform/sdk/firebase/simulated_firebase_analytics.hpp"
#include "platform/sdk/firebase/simulated_firebase_app.hpp"
#include "platform/sdk/firebase/simulated_remote_config.hpp"
#include "platform/storage/resources.hpp"

namespace app {
namespace {

namespace sdk = platform::sdk;

// The toast's template among the catalogue's views.
constexpr const char* kToastTemplate = "TavexToast";

// The catalogue, preferences and application service are registered as the host's own objects, so
// game and host work on the same ones. The paths are registered as a separate copy.
void RegisterPlatform(platform::di::ContainerBuilder& builder, PlatformHost& host,
                      const GameClocks& clocks) {
  platform::FrameLoop& loop = host.Loop();
  const sdk::SimulationSettings& settings = host.SdkSettings();
  builder.RegisterInstance(
      std::make_shared<platform::storage::Resources>(host.Paths().ResourcesDir()));
  builder.RegisterInstance(std::make_shared<platform::storage::AppPaths>(host.Paths()));
  builder.RegisterInstance(host.Catalogue());
  builder.RegisterInstance(host.Prefs()).As<platform::storage::IPlayerPrefs>();
  builder.RegisterInstance(host.ApplicationService()).As<platform::device::IApplication>();
  // The clocks are shared pointers, so a test that keeps its own pointer to a manual clock can
  // move the time the game reads.
  builder.RegisterInstance(clocks.system).As<platform::ISystemClock>();
  builder.RegisterInstance(clocks.monotonic).As<platform::IMonotonicClock>();
  builder.RegisterInstance(std::make_shared<platform::SeededRandom>()).As<platform::IRandom>();
  builder.RegisterInstance(std::make_shared<platform::net::CurlHttpClient>(loop))
      .As<platform::net::IHttpClient>();
  builder.RegisterInstance(std::make_shared<platform::media::SoundManager>(loop));
  // No motor on the desktop: the presets are recorded, not felt.
  builder.RegisterInstance(std::make_shared<platform::device::RecordedHaptics>())
      .As<platform::device::IHaptics>();
  builder.RegisterInstance(std::make_shared<platform::device::Reachability>())
      .As<platform::device::IReachability>();
  builder.RegisterInstance(std::make_shared<sdk::ads_max::SimulatedMaxSdk>(settings, loop))
      .As<sdk::ads_max::IMaxSdk>();
  builder.RegisterInstance(std::make_shared<sdk::ads_mobile::SimulatedMobileAds>(settings, loop))
      .As<sdk::ads_mobile::IMobileAds>();
  builder.RegisterInstance(std::make_shared<sdk::consent::SimulatedConsentSdk>(settings, loop))
      .As<sdk::consent::IConsentSdk>();
  builder.RegisterInstance(std::make_shared<sdk::firebase::SimulatedFirebaseApp>(loop))
      .As<sdk::firebase::IFirebaseApp>();
  builder.RegisterInstance(std::make_shared<sdk::firebase::SimulatedRemoteConfig>(settings, loop))
      .As<sdk::firebase::IFirebaseRemoteConfig>();
  builder
      .RegisterInstance(std::make_shared<sdk::firebase::SimulatedFirebaseAnalytics>(settings, loop))
      .As<sdk::firebase::IFirebaseAnalytics>();
  builder.RegisterInstance(std::make_shared<sdk::bytebrew::SimulatedByteBrew>(settings, loop))
      .As<sdk::bytebrew::IByteBrew>();
  builder.RegisterInstance(std::make_shared<sdk::appsflyer::SimulatedAppsFlyer>(settings, loop))
      .As<sdk::appsflyer::IAppsFlyer>();
}

}  // namespace

ProjectScope& StartGame(PlatformHost& host, GameClocks clocks) {
  platform::Engine& engine = host.GetEngine();
  platform::GameObject& object = engine.CreateGameObject("ProjectScope");
  engine.Scenes().DontDestroyOnLoad(object);
  // The object stays off while the scope is added and filled in, so it is switched on only with
  // its callback and toast template in place.
  object.SetActive(false);
  auto& scope = object.AddComponent<ProjectScope>();
  // The clocks are moved into the callback, not referenced, because the parameter is gone once
  // StartGame returns.
  scope.registerPlatform = [&host, clocks = std::move(clocks)](platform::di::ContainerBuilder& b) {
    RegisterPlatform(b, host, clocks);
  };
  // Waits for the load here, since the template has to be set before the object is switched on.
  scope.toastTemplate =
      host.Catalogue()->LoadAsset(kToastTemplate).WaitForCompletion().As<platform::Prefab>();
  object.SetActive(true);
  // The load is not waited for: the caller steps frames afterwards to carry the game on to its
  // scenes.
  engine.Scenes().LoadSceneAsync("0.LoadingScene");
  return scope;
}

}  // namespace app
