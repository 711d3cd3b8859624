/*
 * Builds the platform in steps that depend on each other: component and sequence classes are
 * registered first, then the content folder is checked and its catalogue loaded, then the data
 * folder is made and locked and the preferences opened, and last come the application and the
 * simulated ads. The sequence types are one shared object, passed to two of the registrations,
 * handed to the sequence loader and attached to the runtime. A failing step throws out of the
 * constructor, so a host that exists is complete.
 */
#include "app/platform_host.hpp"

#include <fmt/format.h>

#include <filesystem>
#include <stdexcept>

#include "framework/framework_components.hpp"
#include "game_screens/game_screens_components.hpp"
#include "metagame/metagame_components.hpp"
#include "platform/core/console.hpp"
#include "platform/engine/catalogue_references.hpp"
#include "platform/engine/catalogue_scenes.hpp"
#include "platform/engine/material_loader.hpp"
#include "platform/engine/prefab_loader.hpp"
#include "platform/media/audio/audio_clip_loader.hpp"
#include "platform/media/media_components.hpp"
#include "platform/media/sequencer/sequence_loader.hpp"
#include "platform/storage/sqlite_player_prefs.hpp"
#include "platform/ui/core/sprite.hpp"
#include "platform/ui/core/sprite_loader.hpp"
#include "platform/ui/ui_components.hpp"
#include "screenflow/screen_flow_components.hpp"

namespace app {
namespace {

using platform::storage::AssetCatalogue;
using platform::storage::AssetLoaderRegistry;
using platform::storage::CatalogueIndex;

// A headless frame advances the loop's time by one period of this rate, so 3 frames take 3 / 60 =
// 0.05 seconds of game time.
constexpr int kTargetFrameRate = 60;
// A portrait phone screen, until the desktop front end sizes its window.
constexpr int kScreenWidth = 1080;
constexpr int kScreenHeight = 1920;

// A missing or empty content folder would run the game with nothing to show.
void CheckContentDir(const std::filesystem::path& dir) {
  // The overload that takes an error code does not throw, so a path that cannot be examined counts
  // as missing and gets the same message.
  std::error_code error;
  if (!std::filesystem::is_directory(dir, error)) {
    throw std::runtime_error(
        fmt::format("The content folder {} is missing; pass --content-dir DIR", dir.string()));
  }
  if (std::filesystem::is_empty(dir, error)) {
    throw std::runtime_error(
        fmt::format("The content folder {} is empty; pass --content-dir DIR", dir.string()));
  }
}

std::shared_ptr<AssetCatalogue> MakeCatalogue(
    const platform::storage::AppPaths& paths, platform::FrameLoop& loop, platform::Engine& engine,
    std::shared_ptr<const platform::media::SequenceTypes> sequences) {
  AssetLoaderRegistry loaders = AssetLoaderRegistry::WithDefaults();
  platform::RegisterPrefabLoader(loaders, engine);
  platform::RegisterMaterialLoader(loaders);
  platform::ui::RegisterSpriteLoader(loaders);
  platform::media::RegisterAudioClipLoader(loaders);
  platform::media::RegisterSequenceLoader(loaders, std::move(sequences));
  CatalogueIndex index = CatalogueIndex::Load(paths.ContentDir());
  // Broken content is found now, not when a player first opens the screen that needs it.
  index.CheckFiles();
  // The index and the loaders are moved in here, so the loaders have to be registered and the
  // files checked above this line.
  auto catalogue = std::make_shared<AssetCatalogue>(std::move(index), std::move(loaders), loop);
  platform::ConnectCatalogueScenes(*catalogue, engine);
  platform::ReferToCatalogue<platform::ui::Sprite>(engine, *catalogue, "sprite");
  return catalogue;
}

platform::sdk::SimulationSettings LoadSdkSettings(const platform::storage::AppPaths& paths,
                                                  const LaunchOptions& options) {
  auto settings = platform::sdk::SimulationSettings::Load(paths.DataDir());
  // An ads mode from the command line wins over the loaded one: --ads off gives AdsMode::Off
  // whatever the data folder says.
  if (options.ads) settings.ads = *options.ads;
  return settings;
}

}  // namespace

PlatformHost::PlatformHost(int argc, const char* const* argv)
    : PlatformHost(LaunchOptions::FromCommandLine(argc, argv)) {}

// Members are initialised in the order the class declares them, not in the order of this list, so
// options_ must stay declared ahead of paths_, and runtime_ ahead of the engine, input and screen
// built on it.
PlatformHost::PlatformHost(LaunchOptions options)
    : options_(std::move(options)),
      paths_(options_.Paths()),
      engine_(runtime_),
      input_(runtime_),
      screen_(runtime_, kScreenWidth, kScreenHeight),
      sequenceTypes_(std::make_shared<platform::media::SequenceTypes>()) {
  runtime_.Loop().SetTargetFrameRate(kTargetFrameRate);
  platform::ui::RegisterComponents(engine_.Components());
  platform::media::RegisterMediaComponents(engine_.Components());
  framework::RegisterFrameworkComponents(engine_.Components(), *sequenceTypes_);
  screenflow::RegisterScreenFlowComponents(engine_.Components());
  metagame::RegisterMetagameComponents(engine_.Components());
  game_screens::RegisterGameScreensComponents(engine_.Components(), *sequenceTypes_);
  CheckContentDir(paths_.ContentDir());
  catalogue_ = MakeCatalogue(paths_, runtime_.Loop(), engine_, sequenceTypes_);
  runtime_.Attach(*sequenceTypes_);
  runtime_.Attach(*catalogue_);
  // The lock needs the folder to exist, and it comes before the preferences are opened, so a
  // second copy of the game is turned away before it opens them.
  paths_.EnsureDataDir();
  dataDirLock_.emplace(paths_.DataDir());
  prefs_ = platform::storage::SqlitePlayerPrefs::Open(paths_);
  sdkSettings_ = LoadSdkSettings(paths_, options_);
  platform::device::ApplicationSettings application;
  application.LaunchUrl = options_.deepLink;
  application_ = std::make_shared<platform::device::DesktopApplication>(std::move(application));
  maxAds_ =
      std::make_shared<platform::sdk::ads_max::SimulatedMaxSdk>(sdkSettings_, runtime_.Loop());
  mobileAds_ = std::make_shared<platform::sdk::ads_mobile::SimulatedMobileAds>(sdkSettings_,
                                                                               runtime_.Loop());
  platform::Console::Log(fmt::format(
      "Bramblet: data folder {}, content folder {} ({} catalogue assets)",
      paths_.DataDir().string(), paths_.ContentDir().string(), catalogue_->Index().Size()));
}

PlatformHost::~PlatformHost() {
  // Both objects are declared after runtime_, so the host lets go of them before the runtime is
  // destroyed. Detaching them here keeps the runtime from holding on to something already gone.
  runtime_.Detach(*catalogue_);
  runtime_.Detach(*sequenceTypes_);
}

void PlatformHost::Quit() {
  // Components hear of the quit first, so that preferences they set in OnApplicationQuit are part
  // of the save below.
  engine_.NotifyApplicationQuit();
  // A failed save is logged and not thrown, so the caller carries on to its normal end.
  if (!prefs_->Save())
    platform::Console::LogError("Bramblet: the player preferences were not saved");
}

}  // namespace app
