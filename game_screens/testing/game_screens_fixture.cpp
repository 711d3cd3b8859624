/*
 * Prepares a headless engine for the game's screens and boots its project scope. The constructor
 * fills the component and track registries; Boot then builds the asset catalogue and starts the
 * project with the shared registrations plus those of the derived fixture.
 */
#include "game_screens/testing/game_screens_test.hpp"

namespace game_screens::testkit {

GameScreensTest::GameScreensTest() {
  UseContent();
  framework::RegisterCustomTracks(*sequenceTypes);
  RegisterGameScreensComponents(engine.Components(), *sequenceTypes);
}

void GameScreensTest::Boot(const std::string& scene) {
  platform::GameObject& kept = engine.CreateGameObject("Project");
  // Kept across scene loads, since the overlay is parented to this object and must outlive any one
  // scene.
  engine.Scenes().DontDestroyOnLoad(kept);
  // Copied before configureProject is overwritten: the new function has to call the old one, and
  // reading the member inside it would call itself without end.
  const auto extra = configureProject;
  configureProject = [this, extra, &kept](platform::di::ContainerBuilder& builder) {
    using platform::di::Lifetime;
    builder.RegisterInstance(std::make_shared<platform::storage::Resources>(
        std::filesystem::path(contentDir) / "Resources"));
    builder.Register<framework::ObjectPoolManager>(Lifetime::Singleton).AsSelf();
    builder.Register<game::BrambletDataState>(Lifetime::Singleton).AsSelf();
    builder.Register<game::BrambletDataStateController>(Lifetime::Singleton).AsSelf();
    builder.Register<game::DialogContentConverter>(Lifetime::Singleton).AsSelf();
    framework::KovixExtensions::RegisterComponentInNewPrefabResource<overlay::RootOverlayUI>(
        builder, "RootOverlayUI", Lifetime::Singleton, &kept.GetTransform());
    builder.Register<transition::TransitionManager>(Lifetime::Singleton)
        .AsImplementedInterfaces()
        .AsSelf();
    builder.Register<overlay::DialogSystem>(Lifetime::Singleton).AsImplementedInterfaces().AsSelf();
    if (extra) extra(builder);
  };
  catalogue = Catalogue();
  BootProject(scene);
}

std::shared_ptr<platform::storage::AssetCatalogue> GameScreensTest::Catalogue() {
  auto loaders = platform::storage::AssetLoaderRegistry::WithDefaults();
  platform::RegisterPrefabLoader(loaders, engine);
  platform::RegisterMaterialLoader(loaders);
  platform::ui::RegisterSpriteLoader(loaders);
  // The loader shares the registry the constructor filled, so sequences in the content can use the
  // custom tracks.
  platform::media::RegisterSequenceLoader(loaders, sequenceTypes);
  return std::make_shared<platform::storage::AssetCatalogue>(
      platform::storage::CatalogueIndex::Load(contentDir), std::move(loaders), loop);
}

}  // namespace game_screens::testkit
