#pragma once

#include <memory>
#include <vector>

#include "framework/lifecycle/i_initializable.hpp"
#include "framework/lifecycle/i_tickable.hpp"
#include "framework/log_service.hpp"
#include "framework/signals/signal_bus.hpp"
#include "game/data/game_data_state_controller.hpp"
#include "game/signals/change_game_state_signal.hpp"
#include "game_screens/flow/adoption/adopt_bramblet_manager.hpp"
#include "metagame/state_machine/state_machine.hpp"
#include "platform/di/deps.hpp"
#include "platform/engine/ref.hpp"

namespace game_screens::flow {

// All game states of the program, one instance each (built by the main scene's scope).
struct GameStates {
  std::vector<std::shared_ptr<metagame::IState>> states;
};

// The game's flow: one instance of every game state, moved by the states, by screens and by
// ChangeGameStateSignal. It starts in the state of the saved step: the adoption's characteristic
// part for Intro, its family part for SelectFamily, the home otherwise.
class GameStateMachine final : public metagame::StateMachine, public framework::IInitializable {
 public:
  using Dependencies =
      platform::di::Deps<GameStates, game::GameDataStateController, framework::ILogService,
                         framework::SignalBus, AdoptBrambletManager>;
  using Interfaces = platform::di::Types<framework::IInitializable, framework::ITickable>;

  GameStateMachine(std::shared_ptr<GameStates> states,
                   std::shared_ptr<game::GameDataStateController> gameDataStateController,
                   std::shared_ptr<framework::ILogService> logService,
                   std::shared_ptr<framework::SignalBus> signalBus,
                   std::shared_ptr<AdoptBrambletManager> adoptBrambletManager);
  ~GameStateMachine() override;

  void Initialize() override;
  void OnTransitionGameStateHandler(const game::ChangeGameStateSignal& signal);

 private:
  std::shared_ptr<game::GameDataStateController> gameDataStateController;
  // The scene's component: it may go before the machine when the scene ends.
  platform::Ref<AdoptBrambletManager> adoptBrambletManager_;
};

}  // namespace game_screens::flow
