#include "game_screens/flow/states/game_home_state.hpp"

#include "game_screens/home/home_screen_presenter.hpp"

namespace game_screens::flow {

GameHomeState::GameHomeState(std::shared_ptr<transition::ITransitionManager> transitionManager,
                             std::shared_ptr<screenflow::IScreenManager> screenManager,
                             std::shared_ptr<LevelManager> levelManager,
                             std::shared_ptr<NextGameStateHandler> nextGameStateHandler)
    : transitionManager_(std::move(transitionManager)),
      screenManager_(std::move(screenManager)),
      levelManager_(std::move(levelManager)),
      nextGameStateHandler_(std::move(nextGameStateHandler)) {}

void GameHomeState::Enter() { EnterAsync().Forget(); }

platform::Task<> GameHomeState::EnterAsync() {
  const auto levelManager = levelManager_;
  levelManager->DestroyCurrentLevel();
  nextGameStateHandler_->SetActiveSubContext(false, true, false, false, false);
  const auto screenManager = screenManager_;
  co_await transitionManager_->HideTransition();
  const auto home = co_await screenManager->OpenScreen<home::HomeScreenPresenter>();
  // The view takes no touches while the next level starts loading behind it.
  home::HomeScreenView* view = home ? home->View() : nullptr;
  if (view != nullptr) view->BlockRaycast(false);
  levelManager->PreLoadCurrentLevel();
  if (view != nullptr) view->BlockRaycast(true);
}

}  // namespace game_screens::flow
