/*
 * Runs a deck of pictures through two images, using the swiping manager for the movement. BindData
 * shows the first pair and hooks up the manager; from then on a swipe, or a button on any card but
 * the last, comes back through UpdateTinderCard once the card is out. MoveToNextState ends the
 * game: it releases the card, advances the cutscene phase and closes the view. The flag finished_
 * keeps that to once per opening.
 */
#include "game_screens/minigames/card_swipe/tinder_swiping_mini_game_screen_presenter.hpp"

#include "game_screens/flow/states/intro_cut_scene_state.hpp"

namespace game_screens::minigames {

TinderSwipingMiniGameScreenPresenter::TinderSwipingMiniGameScreenPresenter(
    std::shared_ptr<framework::SignalBus> signalBus, std::shared_ptr<framework::ILogService> logger,
    std::shared_ptr<TinderSwipingMiniGameManager> tinderSwipingMiniGameManager,
    std::shared_ptr<game::GameDataStateController> gameDataStateController,
    std::shared_ptr<flow::GameStateMachine> gameStateMachine)
    : TavexBaseScreenPresenter(std::move(signalBus), std::move(logger)),
      tinderSwipingMiniGameManager_(std::move(tinderSwipingMiniGameManager)),
      gameDataStateController_(std::move(gameDataStateController)),
      gameStateMachine_(std::move(gameStateMachine)) {}

void TinderSwipingMiniGameScreenPresenter::OnViewReady() {
  TavexBaseScreenPresenter::OnViewReady();
  TinderSwipingMiniGameScreenView& view = RequireView();
  view.btnLike->OnClick().AddListener(this,
                                      &TinderSwipingMiniGameScreenPresenter::OnClickLikeHandler);
  view.btnDislike->OnClick().AddListener(
      this, &TinderSwipingMiniGameScreenPresenter::OnClickDislikeHandler);
}

platform::Task<> TinderSwipingMiniGameScreenPresenter::BindData() {
  // Index and flag start afresh here, so the same presenter can be opened again after a finished
  // game.
  currentTinderCardIndex = 0;
  finished_ = false;
  ShowCards();
  TinderSwipingMiniGameManager& manager = *tinderSwipingMiniGameManager_;
  // Must come before OnSwipe is set, because enabling clears it.
  manager.EnableMiniGame(*RequireView().imgCurrentTinderCard->GetRectTransform());
  manager.OnSwipe = [this] { OnSwipeHandler(); };
  return platform::CompletedTask();
}

void TinderSwipingMiniGameScreenPresenter::Dispose() {
  TavexBaseScreenPresenter::Dispose();
  currentTinderCardIndex = 0;
  // OnSwipe captures this presenter, and the shared manager may live on, so it has to let go here.
  // After a finished game this is a second call, which finds no card and only resets the same
  // fields.
  tinderSwipingMiniGameManager_->DisableMiniGame();
}

void TinderSwipingMiniGameScreenPresenter::OnClickChoice(SwipeDirection direction) {
  // One card leaves at a time; a press while it is on its way does nothing.
  if (finished_ || tinderSwipingMiniGameManager_->IsCardLeaving()) return;
  // In a deck of four, the cards at index 0 to 2 fly out first. At index 3 the button ends the
  // game at once with no exit move, whereas a swiped last card still flies out before
  // UpdateTinderCard ends it.
  if (currentTinderCardIndex + 1 < DeckSize()) {
    tinderSwipingMiniGameManager_->ForceMoveTinderCardOutOfScreen(direction,
                                                                  [this] { UpdateTinderCard(); });
  } else {
    MoveToNextState();
  }
}

void TinderSwipingMiniGameScreenPresenter::UpdateTinderCard() {
  // Tested before the index moves, so it stays within the deck: at index 3 of four, 4 >= 4 ends
  // the game. An empty deck ends here too.
  if (currentTinderCardIndex + 1 >= DeckSize()) {
    MoveToNextState();
    return;
  }
  ++currentTinderCardIndex;
  ShowCards();
}

void TinderSwipingMiniGameScreenPresenter::ShowCards() {
  TinderSwipingMiniGameScreenView& view = RequireView();
  platform::ui::Image& current = *view.imgCurrentTinderCard;
  platform::ui::Image& next = *view.imgNextTinderCard;
  // The image that flew out is reused: it returns to the centre with the picture that was lying
  // beneath, and the lower image takes the one after that.
  current.GetRectTransform()->SetAnchoredPosition({0, 0});
  next.GetRectTransform()->SetAnchoredPosition({0, 0});
  const int size = DeckSize();
  if (currentTinderCardIndex < size) {
    current.SetSprite(view.tinderCardSprites[static_cast<std::size_t>(currentTinderCardIndex)]);
  }
  const bool hasNext = currentTinderCardIndex + 1 < size;
  // With four cards, index 3 has no successor and the lower image is hidden; a new opening shows
  // it again if the deck has a second card.
  next.GetGameObject().SetActive(hasNext);
  if (hasNext) {
    next.SetSprite(view.tinderCardSprites[static_cast<std::size_t>(currentTinderCardIndex + 1)]);
  }
}

void TinderSwipingMiniGameScreenPresenter::MoveToNextState() {
  if (finished_) return;
  // Set before the steps below, so a call that comes back in during the transition or the closing
  // returns at once.
  finished_ = true;
  tinderSwipingMiniGameManager_->DisableMiniGame();
  // The phase goes up before the transition, so the intro state starts with the new phase's
  // cutscene and not the one just played.
  gameDataStateController_->SetCurrentCutscenePhase(
      gameDataStateController_->CurrentCutscenePhase() + 1);
  gameStateMachine_->TransitionTo<flow::IntroCutSceneState>();
  CloseView();
}

int TinderSwipingMiniGameScreenPresenter::DeckSize() const {
  const TinderSwipingMiniGameScreenView* view = View();
  // Without a view the deck counts as empty. The cast keeps the comparisons with the int index
  // signed.
  return view == nullptr ? 0 : static_cast<int>(view->tinderCardSprites.size());
}

}  // namespace game_screens::minigames
