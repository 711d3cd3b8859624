/*
 * Entering this state settles a finished run in one pass: it logs, adds the level's bonus months
 * to the pet, clears the effects, records the Running step as passed and starts opening the home
 * screen. The saved data is changed before the home screen is requested.
 */
#include "game_screens/flow/states/end_running_state.hpp"

#include "game_screens/flow/running/running_bramblet_map_manager.hpp"
#include "game_screens/flow/states/open_home_screen.hpp"

namespace game_screens::flow {

EndRunningState::EndRunningState(
    std::shared_ptr<framework::ILogService> logService,
    std::shared_ptr<screenflow::IScreenManager> screenManager,
    std::shared_ptr<game::VFXManager> vfxManager, std::shared_ptr<LevelManager> levelManager,
    std::shared_ptr<RunningBrambletMapManager> runningBrambletMapManager,
    std::shared_ptr<game::BrambletDataStateController> brambletDataStateController,
    std::shared_ptr<game::GameDataStateController> gameDataStateController,
    std::shared_ptr<game::LevelDataBlueprint> levelDataBlueprint,
    std::shared_ptr<game::LevelHelper> levelHelper)
    : logService_(std::move(logService)),
      screenManager_(std::move(screenManager)),
      vfxManager_(std::move(vfxManager)),
      levelManager_(std::move(levelManager)),
      runningBrambletMapManager_(std::move(runningBrambletMapManager)),
      brambletDataStateController_(std::move(brambletDataStateController)),
      gameDataStateController_(std::move(gameDataStateController)),
      levelDataBlueprint_(std::move(levelDataBlueprint)),
      levelHelper_(std::move(levelHelper)) {}

void EndRunningState::Enter() {
  logService_->LogWithColor("Transition to EndRunningState");
  // The bonus is added to the age, not set: Month 5 with BonusMonth 3 becomes 8. The level is read
  // before PassedGameplayStep is called, so the bonus belongs to the run just finished.
  brambletDataStateController_->BrambletData().Month +=
      levelDataBlueprint_->GetDataById(levelHelper_->CurrentLevel()).BonusMonth;
  vfxManager_->DestroyAll();
  levelHelper_->PassedGameplayStep(game::GameplayStep::Running);
  // Enter returns without waiting for the screen.
  OpenHomeScreen(screenManager_, levelManager_).Forget();
}

}  // namespace game_screens::flow
