#include "app/platform_host.hpp"

#include <fmt/format.h>

#include "framework/tracks/custom_tracks.hpp"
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

constexpr int kTargetFrameRate = 60;
// A portrait phone screen, until the desktop front end sizes its window.
constexpr int kScreenWidth = 1080;
constexpr int kScreenHeight = 1920;

std::shared_ptr<AssetCatalogue> MakeCatalogue(
    const platform::storage::AppPaths& paths, platform::FrameLoop& loop, platform::Engine& engine,
    std::shared_ptr<const platform::media::SequenceTypes> sequences) {
  AssetLoaderRegistry loaders = AssetLoaderRegistry::WithDefaults();
  platform::RegisterPrefabLoader(loaders, engine);
  platform::RegisterMaterialLoader(loaders);
  platform::ui::RegisterSpriteLoader(loaders);
  platform::media::RegisterAudioClipLoader(loaders);
  platform::media::RegisterSequenceLoader(loaders, std::move(sequences));
  auto catalogue = std::make_shared<AssetCatalogue>(CatalogueIndex::Load(paths.ContentDir()),
                                                    std::move(loaders), loop);
  platform::ConnectCatalogueScenes(*catalogue, engine);
  platform::ReferToCatalogue<platform::ui::Sprite>(engine, *catalogue, "sprite");
  return catalogue;
}

platform::sdk::SimulationSettings LoadSdkSettings(const platform::storage::AppPaths& paths,
                                                  const LaunchOptions& options) {
  auto settings = platform::sdk::SimulationSettings::Load(paths.DataDir());
  if (options.ads) settings.ads = *options.ads;
  return settings;
}

}  // namespace

PlatformHost::PlatformHost(int argc, const char* const* argv)
    : options_(LaunchOptions::FromCommandLine(argc, argv)),
      paths_(platform::storage::AppPaths::FromCommandLine(argc, argv)),
      engine_(loop_),
      input_(loop_),
      screen_(kScreenWidth, kScreenHeight),
      sequenceTypes_(std::make_shared<platform::media::SequenceTypes>()) {
  loop_.SetTargetFrameRate(kTargetFrameRate);
  platform::ui::RegisterComponents(engine_.Components());
  platform::media::RegisterMediaComponents(engine_.Components());
  screenflow::RegisterScreenFlowComponents(engine_.Components());
  framework::RegisterCustomTracks(*sequenceTypes_);
  catalogue_ = MakeCatalogue(paths_, loop_, engine_, sequenceTypes_);
  prefs_ = platform::storage::SqlitePlayerPrefs::Open(paths_);
  sdkSettings_ = LoadSdkSettings(paths_, options_);
  application_ = std::make_shared<platform::device::DesktopApplication>();
  platform::Console::Log(fmt::format("Bramblet: content {} ({} catalogue assets), data {}",
                                     paths_.ContentDir().string(), catalogue_->Index().Size(),
                                     paths_.DataDir().string()));
}

PlatformHost::~PlatformHost() = default;

void PlatformHost::Quit() {
  engine_.NotifyApplicationQuit();
  if (!prefs_->Save())
    platform::Console::LogError("Bramblet: the player preferences were not saved");
}

}  // namespace app
