#pragma once

#include <memory>
#include <optional>

#include "app/launch_options.hpp"
#include "platform/core/frame_loop.hpp"
#include "platform/core/runtime.hpp"
#include "platform/device/desktop_application.hpp"
#include "platform/engine/engine.hpp"
#include "platform/input/input.hpp"
#include "platform/input/screen.hpp"
#include "platform/media/sequencer/sequence_types.hpp"
#include "platform/sdk/ads_max/simulated_max_sdk.hpp"
#include "platform/sdk/ads_mobile/simulated_mobile_ads.hpp"
#include "platform/sdk/simulation_settings.hpp"
#include "platform/storage/app_paths.hpp"
#include "platform/storage/asset_catalogue.hpp"
#include "platform/storage/data_dir_lock.hpp"
#include "platform/storage/player_prefs.hpp"

namespace app {

// The platform under the game, built in dependency order and torn down in reverse: the folders,
// the game's runtime with its frame loop, the engine, input and the screen, the component classes
// prefab and scene files may name, the keyed asset catalogue of the content folder with every
// loader (its scenes become the engine's scenes, its sprites the ones prefab fields name by key),
// the player's preferences, the SDK simulation settings, the application facade and the two
// simulated ad networks (whose ads the desktop front end draws). The engine,
// input, screen, sequence types and catalogue are attached to the runtime, which is what the
// layers above are handed. Main thread only.
class PlatformHost {
 public:
  // Throws std::runtime_error naming the folder for a content folder that is missing or empty,
  // a catalogue entry whose file is missing, a data folder that another copy of the game holds or
  // that cannot be used, and preferences that cannot be opened.
  explicit PlatformHost(LaunchOptions options);
  // Reads the command line first; throws std::invalid_argument for a bad one.
  PlatformHost(int argc, const char* const* argv);
  ~PlatformHost();
  PlatformHost(const PlatformHost&) = delete;
  PlatformHost& operator=(const PlatformHost&) = delete;

  const LaunchOptions& Options() const { return options_; }
  const platform::storage::AppPaths& Paths() const { return paths_; }
  platform::Runtime& GetRuntime() { return runtime_; }
  platform::FrameLoop& Loop() { return runtime_.Loop(); }
  platform::Engine& GetEngine() { return engine_; }
  platform::input::Input& GetInput() { return input_; }
  platform::input::Screen& GetScreen() { return screen_; }
  // Sequence files name the track and marker classes registered here.
  platform::media::SequenceTypes& Sequences() { return *sequenceTypes_; }
  const std::shared_ptr<platform::storage::AssetCatalogue>& Catalogue() const { return catalogue_; }
  const std::shared_ptr<platform::storage::IPlayerPrefs>& Prefs() const { return prefs_; }
  const platform::sdk::SimulationSettings& SdkSettings() const { return sdkSettings_; }
  platform::device::DesktopApplication& Application() { return *application_; }
  const std::shared_ptr<platform::device::DesktopApplication>& ApplicationService() const {
    return application_;
  }
  const std::shared_ptr<platform::sdk::ads_max::SimulatedMaxSdk>& MaxAds() const { return maxAds_; }
  const std::shared_ptr<platform::sdk::ads_mobile::SimulatedMobileAds>& MobileAds() const {
    return mobileAds_;
  }

  bool QuitRequested() const { return application_->QuitRequested(); }
  // The end of the run: every component hears OnApplicationQuit, then the preferences are saved.
  void Quit();

 private:
  LaunchOptions options_;
  platform::storage::AppPaths paths_;
  // Held until everything that writes the data folder is gone.
  std::optional<platform::storage::DataDirLock> dataDirLock_;
  platform::Runtime runtime_;
  platform::Engine engine_;
  platform::input::Input input_;
  platform::input::Screen screen_;
  std::shared_ptr<platform::media::SequenceTypes> sequenceTypes_;
  std::shared_ptr<platform::storage::AssetCatalogue> catalogue_;
  std::shared_ptr<platform::storage::IPlayerPrefs> prefs_;
  platform::sdk::SimulationSettings sdkSettings_;
  std::shared_ptr<platform::device::DesktopApplication> application_;
  std::shared_ptr<platform::sdk::ads_max::SimulatedMaxSdk> maxAds_;
  std::shared_ptr<platform::sdk::ads_mobile::SimulatedMobileAds> mobileAds_;
};

}  // namespace app
