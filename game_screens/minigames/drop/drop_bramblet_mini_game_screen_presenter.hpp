/*
 * Connects the Play button of the drop screen to the shared game manager and keeps no game state
 * of its own. BindData clears the manager on opening, and the button then closes the screen and
 * enables the game, so each game starts from index 0.
 */
#pragma once

#include <memory>

#include "game_screens/minigames/drop/drop_bramblet_mini_game_manager.hpp"
#include "game_screens/minigames/drop/drop_bramblet_mini_game_screen_view.hpp"
#include "metagame/presenters/tavex_base_screen_presenter.hpp"
#include "screenflow/views/screen_info_attribute.hpp"

namespace game_screens::minigames {

// Gates the drop mini-game: opening resets it, Play closes the screen and lets the game take the
// player's taps.
class DropBrambletMiniGameScreenPresenter final
    : public metagame::TavexBaseScreenPresenter<DropBrambletMiniGameScreenView> {
 public:
  static constexpr screenflow::ScreenInfoAttribute kScreenInfo{"DropBrambletMiniGameScreenView"};
  using Dependencies =
      platform::di::Deps<framework::SignalBus, framework::ILogService, DropBrambletMiniGameManager>;

  DropBrambletMiniGameScreenPresenter(
      std::shared_ptr<framework::SignalBus> signalBus,
      std::shared_ptr<framework::ILogService> logger,
      std::shared_ptr<DropBrambletMiniGameManager> dropBrambletMiniGameManager)
      : TavexBaseScreenPresenter(std::move(signalBus), std::move(logger)),
        dropBrambletMiniGameManager_(std::move(dropBrambletMiniGameManager)) {}

  // The manager outlives a single game, so an earlier one may have left its index, its active flag
  // or its pets behind.
  platform::Task<> BindData() override {
    dropBrambletMiniGameManager_->ResetCached();
    return platform::CompletedTask();
  }
  // The close is requested before touches are enabled. EnableMiniGame throws if the level has no
  // drop view, and by then the close has already been asked for.
  void OnPlayButtonClicked() {
    CloseView();
    dropBrambletMiniGameManager_->EnableMiniGame();
  }

 protected:
  void OnViewReady() override {
    TavexBaseScreenPresenter::OnViewReady();
    RequireView().btnPlay->OnClick().AddListener(
        this, &DropBrambletMiniGameScreenPresenter::OnPlayButtonClicked);
  }

 private:
  std::shared_ptr<DropBrambletMiniGameManager> dropBrambletMiniGameManager_;
};

}  // namespace game_screens::minigames
