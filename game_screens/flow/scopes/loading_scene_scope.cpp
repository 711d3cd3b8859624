/*
 * Creates the loading screen's presenter from the scene's container and fires a signal that hands
 * it over for binding.
 */
#include "game_screens/flow/scopes/loading_scene_scope.hpp"

#include "framework/di/i_dependency_container.hpp"
#include "framework/signals/signal_bus.hpp"
#include "game_screens/flow/loading/loading_scene_presenter.hpp"
#include "screenflow/screens/presenter_class.hpp"
#include "screenflow/signals/manual_init_screen_signal.hpp"

namespace game_screens::flow {

void LoadingSceneScope::Start() {
  // Comes first because the container is read right after; without a container nothing is bound.
  SceneScope::Start();
  const auto& scope = Container();
  if (!scope) return;
  auto presenter = screenflow::CreatePresenter<LoadingScenePresenter>(
      *scope->Resolve<framework::IDependencyContainer>());
  scope->Resolve<framework::SignalBus>()->Fire(
      screenflow::ManualInitScreenSignal{presenter, /*autoBindData=*/false});
}

}  // namespace game_screens::flow
