/*
 * Turns touch signals into movement of one card and throws it out when a release counts as a
 * swipe. EnableMiniGame supplies the card, touches then drag it, and both a swipe and a forced
 * move end in MoveCardTo, which runs the exit tween. The flag cardLeaving_ is shared by all of
 * these: it is set for the length of an exit and makes the drag and release handlers return early.
 * Initialize has to run before any touch arrives through the bus.
 */
#include "game_screens/minigames/card_swipe/tinder_swiping_mini_game_manager.hpp"

#include <cmath>
#include <stdexcept>

#include "platform/input/screen.hpp"
#include "platform/media/camera/camera.hpp"
#include "platform/tween/tween.hpp"
#include "screenflow/screens/root_ui_canvas.hpp"

namespace game_screens::minigames {

TinderSwipingMiniGameManager::TinderSwipingMiniGameManager(
    std::shared_ptr<framework::SignalBus> signalBus,
    std::shared_ptr<screenflow::IScreenManager> screenManager)
    : signalBus_(std::move(signalBus)), screenManager_(std::move(screenManager)) {}

// The bus is shared and can outlive this object, so handlers bound to it must not stay subscribed.
TinderSwipingMiniGameManager::~TinderSwipingMiniGameManager() {
  signalBus_->TryUnsubscribe<game::PlayerStartTouchSignal>(
      this, &TinderSwipingMiniGameManager::OnPlayerStartTouchHandler);
  signalBus_->TryUnsubscribe<game::PlayerTouchSignal>(
      this, &TinderSwipingMiniGameManager::OnPlayerTouchHandler);
  signalBus_->TryUnsubscribe<game::PlayerEndTouchSignal>(
      this, &TinderSwipingMiniGameManager::OnPlayerEndTouchHandler);
}

void TinderSwipingMiniGameManager::Initialize() {
  signalBus_->Subscribe<game::PlayerStartTouchSignal>(
      this, &TinderSwipingMiniGameManager::OnPlayerStartTouchHandler);
  signalBus_->Subscribe<game::PlayerTouchSignal>(
      this, &TinderSwipingMiniGameManager::OnPlayerTouchHandler);
  signalBus_->Subscribe<game::PlayerEndTouchSignal>(
      this, &TinderSwipingMiniGameManager::OnPlayerEndTouchHandler);
}

void TinderSwipingMiniGameManager::EnableMiniGame(platform::RectTransform& card) {
  tinderCardRectTransform = card;
  isEnable = true;
  cardLeaving_ = false;
  // Drops the reaction left from an earlier game. The caller sets its own after this call; until
  // then a swiped card leaves and nothing follows.
  OnSwipe = nullptr;
}

void TinderSwipingMiniGameManager::DisableMiniGame() {
  // Needs the card as the key to its tweens, so it comes before the reference is cleared.
  if (auto* card = tinderCardRectTransform.Get()) platform::tween::Kill(*card);
  tinderCardRectTransform = nullptr;
  isEnable = false;
  cardLeaving_ = false;
  OnSwipe = nullptr;
}

void TinderSwipingMiniGameManager::OnPlayerStartTouchHandler(
    const game::PlayerStartTouchSignal& signal) {
  // Recorded even while a card is leaving or no game is on, so a touch that is still down when the
  // next card arrives is measured from its true start.
  touchStartPosition = signal.TouchPosition;
  lastSwipeDelta = {};  // the offset from the touch's start
}

void TinderSwipingMiniGameManager::OnPlayerTouchHandler(const game::PlayerTouchSignal& signal) {
  platform::RectTransform* card = tinderCardRectTransform.Get();
  if (!isEnable || card == nullptr || cardLeaving_) return;
  // Both points are converted before subtracting, so the offset is in world units. It is added
  // again on every touch signal: a steady offset of 0.1 moves the card 0.7 per signal, or 7 after
  // ten.
  lastSwipeDelta = ScreenToWorld(signal.TouchPosition) - ScreenToWorld(touchStartPosition);
  // Measured from the touch's start: a finger held still away from it keeps the card moving.
  card->SetAnchoredPosition(card->AnchoredPosition() +
                            platform::Vector2{lastSwipeDelta.x, lastSwipeDelta.y} * SwipeSpeed);
}

void TinderSwipingMiniGameManager::OnPlayerEndTouchHandler(
    const game::PlayerEndTouchSignal& signal) {
  if (!isEnable || tinderCardRectTransform.Get() == nullptr || cardLeaving_) return;
  const float dx = signal.TouchPosition.x - touchStartPosition.x;
  // Only the horizontal distance in screen pixels counts, so a purely vertical drag does not throw
  // the card. Exactly 50 is still no swipe, 51 is.
  if (std::abs(dx) <= MinSwipeDistance) return;  // no swipe: the card stays where it was dragged
  swipeDirection = dx > 0 ? SwipeDirection::Right : SwipeDirection::Left;
  MoveTinderCardOutOfScreen();
}

void TinderSwipingMiniGameManager::MoveTinderCardOutOfScreen() {
  // An anchored position to end at, not a distance to travel from where the card is now.
  platform::Vector2 target{lastSwipeDelta.x * EndSwipeSpeed, lastSwipeDelta.y * EndSwipeSpeed};
  // However small the last move, the card leaves the screen on the swipe's side.
  const float off = static_cast<float>(platform::input::Screen::Current().Width()) -
                    tinderCardRectTransform->GetRect().Size().x / 2;
  // With a screen 1080 wide and a card 800 wide, off is 680. A last offset of 0.01 gives a target
  // of 10, which becomes 690 to the right; an offset of -0.01 gives -690 to the left. An offset of
  // 1 gives 1000, already past 680, and stays.
  if (target.x < off && swipeDirection == SwipeDirection::Right) {
    target.x += off;
  } else if (target.x > -off && swipeDirection == SwipeDirection::Left) {
    target.x -= off;
  }
  // OnSwipe is looked up when the card arrives, not now, so a reaction replaced or cleared during
  // the exit takes effect.
  MoveCardTo(target, [this] {
    if (OnSwipe) OnSwipe();
  });
}

void TinderSwipingMiniGameManager::ForceMoveTinderCardOutOfScreen(
    SwipeDirection direction, std::function<void()> onComplete) {
  switch (direction) {
    case SwipeDirection::Left:
      MoveCardTo(forceMoveLeftPos, std::move(onComplete));
      return;
    case SwipeDirection::Right:
      MoveCardTo(forceMoveRightPos, std::move(onComplete));
      return;
  }
  // Reached only by a value cast from outside the enum. Nothing has been changed by then, so the
  // card stays put and touches still work.
  throw std::out_of_range(
      "Specified argument was out of the range of valid values. (Parameter 'direction')");
}

void TinderSwipingMiniGameManager::MoveCardTo(platform::Vector2 target,
                                              std::function<void()> onComplete) {
  // Requires a card from EnableMiniGame; the reference is not tested here. The tween is tied to
  // that card, which is how DisableMiniGame finds it.
  platform::RectTransform& card = *tinderCardRectTransform;
  cardLeaving_ = true;
  platform::tween::To([&card] { return card.AnchoredPosition(); },
                      [&card](platform::Vector2 p) { card.SetAnchoredPosition(p); }, target,
                      MoveOutDuration)
      .SetEase(platform::tween::Ease::InFlash)
      .SetTarget(card)
      .OnComplete([this, onComplete = std::move(onComplete)] {
        // Cleared before the callback, so that the callback may start another exit without its
        // flag being wiped afterwards.
        cardLeaving_ = false;
        if (onComplete) onComplete();
      });
}

platform::Vector3 TinderSwipingMiniGameManager::ScreenToWorld(platform::Vector2 screenPoint) const {
  const screenflow::RootUICanvas* canvas = screenManager_->RootUICanvas();
  const platform::media::Camera* camera = canvas == nullptr ? nullptr : canvas->UICamera();
  // A canvas drawn without a camera lies in screen space.
  if (camera == nullptr) return {screenPoint.x, screenPoint.y, 0};
  // Both ends of an offset are converted at the same depth of 0, and callers use only their
  // difference.
  return camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
}

}  // namespace game_screens::minigames
