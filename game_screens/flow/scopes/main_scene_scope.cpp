#include "game_screens/flow/scopes/main_scene_scope.hpp"

#include <stdexcept>

#include "framework/di/i_dependency_container.hpp"
#include "framework/di/kovix_extensions.hpp"
#include "game/data/game_data_state_controller.hpp"
#include "game/data/level_result.hpp"
#include "game/level/counter_system.hpp"
#include "game/level/level_helper.hpp"
#include "game/shop/cosmetic_prefs.hpp"
#include "game/utilities/bramblet_age_converter.hpp"
#include "game/utilities/dialog_content_converter.hpp"
#include "game_screens/flow/connection/check_i_internet_service.hpp"
#include "game_screens/flow/decor/decor_manager.hpp"
#include "game_screens/flow/level/level_manager.hpp"
#include "game_screens/flow/shop/shop_manager.hpp"
#include "game_screens/flow/states/game_state_machine.hpp"
#include "game_screens/flow/states/game_states.hpp"
#include "game_screens/flow/states/next_game_state_handler.hpp"
#include "game_screens/overlay/dialog_system_installer.hpp"
#include "platform/engine/engine.hpp"

namespace game_screens::flow {
namespace {

using platform::di::Lifetime;

// The scene's own component of class T (the first one, also on an inactive object).
template <class T>
void RegisterComponentInHierarchy(platform::di::ContainerBuilder& builder) {
  builder.RegisterFactory<T>(
      [](platform::di::Scope&) {
        T* component = platform::Engine::Current().FindObjectOfType<T>(/*includeInactive=*/true);
        if (component == nullptr) {
          throw std::runtime_error(std::string(platform::TypeName<T>()) + " not found");
        }
        return std::shared_ptr<T>(std::shared_ptr<T>(), component);
      },
      Lifetime::Singleton);
}

}  // namespace

void MainSceneScope::Configure(platform::di::ContainerBuilder& builder) {
  builder.Register<game::LevelResult>(Lifetime::Singleton).AsSelf();
  builder.Register<game::LevelHelper>(Lifetime::Singleton).AsSelf();
  builder.Register<game::CounterSystem>(Lifetime::Singleton).AsSelf();
  builder.Register<game::BrambletAgeConverter>(Lifetime::Singleton).AsSelf();
  builder.Register<game::DialogContentConverter>(Lifetime::Singleton).AsSelf();
  builder.Register<game::VFXManager>(Lifetime::Singleton).AsSelf();
  builder.Register<LevelManager>(Lifetime::Singleton).AsSelf();
  builder.Register<BrambletManager>(Lifetime::Singleton).AsSelf();
  RegisterComponentInHierarchy<NextGameStateHandler>(builder);
  builder.Register<game::CosmeticPrefs>(Lifetime::Singleton).AsSelf();
  framework::KovixExtensions::AsInterfacesAndSelf(
      builder.Register<CheckIInternetService>(Lifetime::Singleton));
  framework::KovixExtensions::AsInterfacesAndSelf(
      builder.Register<ShopManager>(Lifetime::Singleton));
  framework::KovixExtensions::AsInterfacesAndSelf(
      builder.Register<DecorManager>(Lifetime::Singleton));
  framework::KovixExtensions::AsInterfacesAndSelf(
      builder.Register<game::GameDataStateController>(Lifetime::Singleton));
  RunningBrambletInstaller::RunningBrambletaInstaller(builder, runningView.Get());
  overlay::DialogSystemInstaller::DialogInstaller(builder);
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
