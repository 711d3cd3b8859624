/*
 * Opens the home screen, waits for it, and starts preloading the level between two touch switches
 * on the view. If there is no presenter or view, the switches are skipped and the preload still
 * runs.
 */
#include "game_screens/flow/states/open_home_screen.hpp"

#include "game_screens/home/home_screen_presenter.hpp"

namespace game_screens::flow {

platform::Task<> OpenHomeScreen(std::shared_ptr<screenflow::IScreenManager> screenManager,
                                std::shared_ptr<LevelManager> levelManager) {
  const auto home = co_await screenManager->OpenScreen<home::HomeScreenPresenter>();
  home::HomeScreenView* view = home ? home->View() : nullptr;
  if (view != nullptr) view->BlockRaycast(false);
  levelManager->PreLoadCurrentLevel();
  if (view != nullptr) view->BlockRaycast(true);
}

}  // namespace game_screens::flow
