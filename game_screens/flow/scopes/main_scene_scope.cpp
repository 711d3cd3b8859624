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
#include "game/utilities/bramblet_age_converter.hpp"
#include "game/utilities/dialog_content_converter.hpp"
#include "game_screens/flow/adoption/adopt_bramblet_installer.hpp"
#include "game_screens/flow/level/level_manager.hpp"
#include "game_screens/flow/scopes/component_in_hierarchy.hpp"
#include "game_screens/flow/states/game_state_machine.hpp"
#include "game_screens/flow/states/game_states.hpp"
#include "game_screens/flow/states/next_game_state_handler.hpp"
#include "game_screens/home/home_screen_presenter.hpp"
#include "game_screens/overlay/dialog_system_installer.hpp"
#include "metagame/settings/game_features_setting.hpp"
#include "platform/core/json.hpp"
#include "platform/device/name_generator.hpp"
#include "platform/storage/resources.hpp"
#include "screenflow/screens/extension_method.hpp"

namespace game_screens::flow {
namespace {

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
  if (FeaturesSetting(*ParentContainer()).enableInitHomeScreenManually) {
    screenflow::ExtensionMethod::InitScreenManually<home::HomeScreenPresenter>(builder, false);
  }
  builder.Register<game::LevelResult>(Lifetime::Singleton).AsSelf();
  builder.Register<game::LevelHelper>(Lifetime::Singleton).AsSelf();
  builder.Register<game::CounterSystem>(Lifetime::Singleton).AsSelf();
  builder.Register<game::BrambletAgeConverter>(Lifetime::Singleton).AsSelf();
  builder.Register<game::DialogContentConverter>(Lifetime::Singleton).AsSelf();
  builder.Register<LevelManager>(Lifetime::Singleton).AsSelf();
  // The adoption screens' names come from the word lists beside the resources.
  builder.RegisterFactory<platform::device::INameGenerator>(
      [](platform::di::Scope& scope) {
        const auto& resources = scope.Resolve<platform::storage::Resources>()->Root();
        return std::make_shared<platform::device::NameGenerator>(
            platform::device::NameGenerator::FromContent(resources.parent_path()));
      },
      Lifetime::Singleton);
  RegisterComponentInHierarchy<NextGameStateHandler>(builder);
  framework::KovixExtensions::AsInterfacesAndSelf(
      builder.Register<game::GameDataStateController>(Lifetime::Singleton));
  overlay::DialogSystemInstaller::DialogInstaller(builder);
  AdoptBrambletInstaller::AdoptBrambletaInstaller(builder);
  builder.RegisterFactory<GameStates>(
      [](platform::di::Scope& scope) {
        auto container = scope.Resolve<framework::IDependencyContainer>();
        return std::make_shared<GameStates>(MakeGameStates(*container));
      },
      Lifetime::Singleton);
  framework::KovixExtensions::AsInterfacesAndSelf(
      builder.Register<GameStateMachine>(Lifetime::Singleton));
}

}  // namespace game_screens::flow
