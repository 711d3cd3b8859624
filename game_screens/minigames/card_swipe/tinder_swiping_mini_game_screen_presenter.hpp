#pragma once

#include <memory>

#include "game/data/game_data_state_controller.hpp"
#include "game_screens/flow/states/game_state_machine.hpp"
#include "game_screens/minigames/card_swipe/tinder_swiping_mini_game_manager.hpp"
#include "game_screens/minigames/card_swipe/tinder_swiping_mini_game_screen_view.hpp"
#include "metagame/presenters/tavex_base_screen_presenter.hpp"
#include "screenflow/views/screen_info_attribute.hpp"

namespace game_screens::minigames {

// The card-swipe mini-game: the player sends each card of the deck off to the right (Like) or
// the left (Dislike), by a swipe or a button. The choices do not matter: after the last card the
// level goes on with its next phase.
class TinderSwipingMiniGameScreenPresenter final
    : public metagame::TavexBaseScreenPresenter<TinderSwipingMiniGameScreenView> {
 public:
  static constexpr screenflow::ScreenInfoAttribute kScreenInfo{"TinderSwipingMiniGameScreenView"};
  using Dependencies =
      platform::di::Deps<framework::SignalBus, framework::ILogService, TinderSwipingMiniGameManager,
                         game::GameDataStateController, flow::GameStateMachine>;

  TinderSwipingMiniGameScreenPresenter(
      std::shared_ptr<framework::SignalBus> signalBus,
      std::shared_ptr<framework::ILogService> logger,
      std::shared_ptr<TinderSwipingMiniGameManager> tinderSwipingMiniGameManager,
      std::shared_ptr<game::GameDataStateController> gameDataStateController,
      std::shared_ptr<flow::GameStateMachine> gameStateMachine);

  platform::Task<> BindData() override;
  void Dispose() override;

  void OnClickLikeHandler() { OnClickChoice(SwipeDirection::Right); }
  void OnClickDislikeHandler() { OnClickChoice(SwipeDirection::Left); }

 protected:
  void OnViewReady() override;

 private:
  void OnClickChoice(SwipeDirection direction);
  void OnSwipeHandler() { UpdateTinderCard(); }
  // The next card, or the end of the game after the last one.
  void UpdateTinderCard();
  // Both cards back in place: the deck's picture at the index on top, the one after it (if
  // any) beneath.
  void ShowCards();
  void MoveToNextState();
  int DeckSize() const;

  std::shared_ptr<TinderSwipingMiniGameManager> tinderSwipingMiniGameManager_;
  std::shared_ptr<game::GameDataStateController> gameDataStateController_;
  std::shared_ptr<flow::GameStateMachine> gameStateMachine_;
  int currentTinderCardIndex = 0;
  bool finished_ = false;  // this opening has moved the level on
};

}  // namespace game_screens::minigames
