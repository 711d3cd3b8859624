#include "game_screens/flow/scopes/main_scene_scope.hpp"

#include <stdexcept>
#include <string>

#include "framework/assets/prefab_sequences.hpp"
#include "framework/di/i_dependency_container.hpp"
#include "framework/di/kovix_extensions.hpp"
#include "game/data/game_data_state_controller.hpp"
#include "game/data/level_result.hpp"
#include "game/level/counter_system.hpp"
#include "game/level/level_helper.hpp"
#include "game/shop/cosmetic_prefs.hpp"
#include "game/utilities/bramblet_age_converter.hpp"
#include "game/utilities/dialog_content_converter.hpp"
#include "game/vfx/vfx_manager.hpp"
#include "game_screens/flow/adoption/adopt_bramblet_installer.hpp"
#include "game_screens/flow/connection/check_i_internet_service.hpp"
#include "game_screens/flow/decor/decor_manager.hpp"
#include "game_screens/flow/level/level_manager.hpp"
#include "game_screens/flow/running/bramblet_manager.hpp"
#include "game_screens/flow/running/running_bramblet_installer.hpp"
#include "game_screens/flow/shop/shop_manager.hpp"
#include "game_screens/flow/states/game_state_machine.hpp"
#include "game_screens/flow/states/game_states.hpp"
#include "game_screens/flow/states/next_game_state_handler.hpp"
#include "game_screens/home/home_screen_presenter.hpp"
#include "game_screens/minigames/card_swipe/tinder_swiping_mini_game_manager.hpp"
#include "game_screens/minigames/drop/drop_bramblet_mini_game_manager.hpp"
#include "game_screens/overlay/dialog_system_installer.hpp"
#include "metagame/settings/game_features_setting.hpp"
#include "platform/core/json.hpp"
#include "platform/device/name_generator.hpp"
#include "platform/storage/resources.hpp"
#include "screenflow/screens/extension_method.hpp"

namespace game_screens::flow {
namespace {

using framework::KovixExtensions;
using platform::di::Lifetime;

// The feature settings asset as authored; throws "<path> not found" without one.
metagame::GameFeaturesSetting FeaturesSetting(platform::di::Scope& project) {
  const std::string path(metagame::GameFeaturesSetting::ResourcePath);
  auto settings = project.Resolve<platform::storage::Resources>()->LoadSettings(path);
  if (!settings) throw std::runtime_error(path + " not found");
  metagame::GameFeaturesSetting setting;
  platform::FromJsonInto(platform::Json(*settings), setting);
  return setting;
}

}  // namespace

void MainSceneScope::Configure(platform::di::ContainerBuilder& builder) {
  // The scene's own directors (the adoption's sequences, the placed home view) get their
  // sequences before anything plays.
  builder.RegisterBuildCallback([scene = &GetGameObject().GetScene()](platform::di::Scope& scope) {
    const auto assets = scope.Resolve<framework::IGameAssets>();
    for (const platform::GameObject* root : scene->GetRootGameObjects()) {
      framework::PrefabSequences::AssignNow(*assets, *root);
    }
  });
  // --- The main scene's installs, in their order (the order of Initialize). Every entry is one
  // single instance of this scope; each feature adds its lines at its place in the list. ---
  // 1. The home screen bound by hand, when the feature settings ask for it.
  if (FeaturesSetting(*ParentContainer()).enableInitHomeScreenManually) {
    screenflow::ExtensionMethod::InitScreenManually<home::HomeScreenPresenter>(builder, false);
  }
  // 2.-6. The level's result, helpers and the pet's formatters (as themselves).
  builder.Register<game::LevelResult>(Lifetime::Singleton).AsSelf();
  builder.Register<game::LevelHelper>(Lifetime::Singleton).AsSelf();
  builder.Register<game::CounterSystem>(Lifetime::Singleton).AsSelf();
  builder.Register<game::BrambletAgeConverter>(Lifetime::Singleton).AsSelf();
  builder.Register<game::DialogContentConverter>(Lifetime::Singleton).AsSelf();
  // 7. The connection check (interfaces and self).
  KovixExtensions::AsInterfacesAndSelf(
      builder.Register<CheckIInternetService>(Lifetime::Singleton));
  // 8. The effects manager (self).
  builder.Register<game::VFXManager>(Lifetime::Singleton).AsSelf();
  // 9. The level manager (self).
  builder.Register<LevelManager>(Lifetime::Singleton).AsSelf();
  // 10. The pet manager (self).
  builder.Register<BrambletManager>(Lifetime::Singleton).AsSelf();
  // 11. The scene's context switcher.
  KovixExtensions::RegisterComponentInHierarchy<NextGameStateHandler>(builder, Lifetime::Singleton);
  // The pet's cosmetic preferences, read by the shop, the decor and the context switcher.
  builder.Register<game::CosmeticPrefs>(Lifetime::Singleton).AsSelf();
  // The adoption screens' names come from the word lists beside the resources.
  builder.RegisterFactory<platform::device::INameGenerator>(
      [](platform::di::Scope& scope) {
        const auto& resources = scope.Resolve<platform::storage::Resources>()->Root();
        return std::make_shared<platform::device::NameGenerator>(
            platform::device::NameGenerator::FromContent(resources.parent_path()));
      },
      Lifetime::Singleton);
  // 12. The shop manager (interfaces and self).
  KovixExtensions::AsInterfacesAndSelf(builder.Register<ShopManager>(Lifetime::Singleton));
  // 13. The decor manager (interfaces and self).
  KovixExtensions::AsInterfacesAndSelf(builder.Register<DecorManager>(Lifetime::Singleton));
  // 14. The game's progress (interfaces and self).
  KovixExtensions::AsInterfacesAndSelf(
      builder.Register<game::GameDataStateController>(Lifetime::Singleton));
  // 15. The running event's installer, with `runningView`.
  RunningBrambletInstaller::RunningBrambletaInstaller(builder, runningView.Get());
  // 16. The speech bubbles.
  overlay::DialogSystemInstaller::DialogInstaller(builder);
  // The mini-games' managers: their screens take them; registered before the machine so they
  // follow the touches once the game runs.
  KovixExtensions::AsInterfacesAndSelf(
      builder.Register<minigames::DropBrambletMiniGameManager>(Lifetime::Singleton));
  KovixExtensions::AsInterfacesAndSelf(
      builder.Register<minigames::TinderSwipingMiniGameManager>(Lifetime::Singleton));
  // 17. The adoption's installer.
  AdoptBrambletInstaller::AdoptBrambletaInstaller(builder);
  // 18. Last: the state machine with one instance of every game state; its Initialize enters
  // the first state once every service above has started.
  builder.RegisterFactory<GameStates>(
      [](platform::di::Scope& scope) {
        auto container = scope.Resolve<framework::IDependencyContainer>();
        return std::make_shared<GameStates>(MakeGameStates(*container));
      },
      Lifetime::Singleton);
  KovixExtensions::AsInterfacesAndSelf(builder.Register<GameStateMachine>(Lifetime::Singleton));
}

}  // namespace game_screens::flow
