/*
 * Declares the state that turns a finished run into saved progress and a return home. The services
 * come in through the constructor and are held for the life of the state, and all the work happens
 * in Enter. No progress is kept in the object itself, so what a run changes lives in the pet data
 * and the level helper.
 */
#pragma once

#include <memory>

#include "framework/log_service.hpp"
#include "game/blueprints/level_data_blueprint.hpp"
#include "game/data/bramblet_data_state_controller.hpp"
#include "game/data/game_data_state_controller.hpp"
#include "game/level/level_helper.hpp"
#include "game/vfx/vfx_manager.hpp"
#include "game_screens/flow/level/level_manager.hpp"
#include "game_screens/flow/states/game_state_base.hpp"
#include "metagame/state_machine/i_state.hpp"
#include "platform/di/deps.hpp"
#include "screenflow/screens/i_screen_manager.hpp"

namespace game_screens::flow {

// A forward declaration is enough here because the class appears only as a type argument and
// inside shared_ptr; the source file includes the full definition.
class RunningBrambletMapManager;

// Closes a run: the pet ages by the level's bonus months, the end label goes, the next step is
// the cutscene level and the player is back home while that level starts loading.
class EndRunningState final : public metagame::NamedState<EndRunningState>, public GameStateBase {
 public:
  using Dependencies =
      platform::di::Deps<framework::ILogService, screenflow::IScreenManager, game::VFXManager,
                         LevelManager, RunningBrambletMapManager, game::BrambletDataStateController,
                         game::GameDataStateController, game::LevelDataBlueprint,
                         game::LevelHelper>;

  // The parameters follow the order of the types in Dependencies; keep the two lists in step when
  // adding a service.
  EndRunningState(std::shared_ptr<framework::ILogService> logService,
                  std::shared_ptr<screenflow::IScreenManager> screenManager,
                  std::shared_ptr<game::VFXManager> vfxManager,
                  std::shared_ptr<LevelManager> levelManager,
                  std::shared_ptr<RunningBrambletMapManager> runningBrambletMapManager,
                  std::shared_ptr<game::BrambletDataStateController> brambletDataStateController,
                  std::shared_ptr<game::GameDataStateController> gameDataStateController,
                  std::shared_ptr<game::LevelDataBlueprint> levelDataBlueprint,
                  std::shared_ptr<game::LevelHelper> levelHelper);

  // Enter once per finished run: each call adds the bonus months again and reports the Running
  // step as passed again.
  void Enter() override;
  void Exit() override {}

 private:
  std::shared_ptr<framework::ILogService> logService_;
  std::shared_ptr<screenflow::IScreenManager> screenManager_;
  std::shared_ptr<game::VFXManager> vfxManager_;
  std::shared_ptr<LevelManager> levelManager_;
  std::shared_ptr<RunningBrambletMapManager> runningBrambletMapManager_;
  std::shared_ptr<game::BrambletDataStateController> brambletDataStateController_;
  std::shared_ptr<game::GameDataStateController> gameDataStateController_;
  std::shared_ptr<game::LevelDataBlueprint> levelDataBlueprint_;
  // Supplies the level for the bonus lookup and receives the passed step.
  std::shared_ptr<game::LevelHelper> levelHelper_;
};

}  // namespace game_screens::flow
