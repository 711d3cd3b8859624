/*
 * Gives the indoor adoption states a common Enter() that hands playback to one shared scene view.
 * It parallels the outdoor base class but depends on the view where that one takes the manager,
 * and it writes no log line.
 */
#pragma once

#include <memory>

#include "framework/log_service.hpp"
#include "game_screens/flow/adoption/levelinit_screen_view.hpp"
#include "game_screens/flow/states/game_state_base.hpp"
#include "metagame/state_machine/i_state.hpp"
#include "platform/di/deps.hpp"
#include "screenflow/screens/i_screen_manager.hpp"

namespace game_screens::flow {

// What the states of the adoption's indoor part share: each plays its own sequence of the
// indoor scene.
template <class Derived>
class IndoorAdoptState : public metagame::NamedState<Derived>, public GameStateBase {
 public:
  using Dependencies =
      platform::di::Deps<screenflow::IScreenManager, framework::ILogService, LevelinitScreenView>;

  IndoorAdoptState(std::shared_ptr<screenflow::IScreenManager> screenManager,
                   std::shared_ptr<framework::ILogService> logService,
                   std::shared_ptr<flow::LevelinitScreenView> levelinitScreenView)
      : screenManager(std::move(screenManager)),
        logService(std::move(logService)),
        levelinitScreenView(std::move(levelinitScreenView)) {}

  // No state or sequence is passed along, so the choice of what to play lies with the view.
  void Enter() override { levelinitScreenView->PlayCutScene(); }
  // Leaving does nothing here; a state that has to clean up overrides it.
  void Exit() override {}

 protected:
  std::shared_ptr<screenflow::IScreenManager> screenManager;
  std::shared_ptr<framework::ILogService> logService;
  std::shared_ptr<flow::LevelinitScreenView> levelinitScreenView;
};

}  // namespace game_screens::flow
