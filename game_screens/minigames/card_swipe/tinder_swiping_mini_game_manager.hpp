#pragma once

#include <functional>
#include <memory>

#include "framework/lifecycle/i_initializable.hpp"
#include "framework/signals/signal_bus.hpp"
#include "game/signals/player_end_touch_signal.hpp"
#include "game/signals/player_start_touch_signal.hpp"
#include "game/signals/player_touch_signal.hpp"
#include "game_screens/minigames/card_swipe/swipe_direction.hpp"
#include "platform/core/math.hpp"
#include "platform/di/deps.hpp"
#include "platform/engine/rect_transform.hpp"
#include "platform/engine/ref.hpp"
#include "screenflow/screens/i_screen_manager.hpp"

namespace game_screens::minigames {

// Moves the card of the card-swipe game with the player's first touch anywhere on the screen:
// the card follows the finger's offset from where the touch began, and a release far enough to
// the side throws it off that side. While a card is on its way out, touches leave it alone.
class TinderSwipingMiniGameManager final : public framework::IInitializable {
 public:
  static constexpr float MinSwipeDistance = 50;
  static constexpr float SwipeSpeed = 7;
  static constexpr float EndSwipeSpeed = 1000;
  static constexpr platform::Vector2 forceMoveLeftPos{-2000, -500};
  static constexpr platform::Vector2 forceMoveRightPos{2000, -500};
  static constexpr double MoveOutDuration = 0.7;

  using Dependencies = platform::di::Deps<framework::SignalBus, screenflow::IScreenManager>;
  using Interfaces = platform::di::Types<framework::IInitializable>;

  TinderSwipingMiniGameManager(std::shared_ptr<framework::SignalBus> signalBus,
                               std::shared_ptr<screenflow::IScreenManager> screenManager);
  ~TinderSwipingMiniGameManager() override;

  // Runs when a swiped card has left the screen.
  std::function<void()> OnSwipe;

  void Initialize() override;
  // Takes touches for `card`, with no swipe reaction yet.
  void EnableMiniGame(platform::RectTransform& card);
  // Lets go of the card: touches do nothing until the next game.
  void DisableMiniGame();
  bool IsEnable() const { return isEnable; }
  // A card is on its way out, by a swipe or a button.
  bool IsCardLeaving() const { return cardLeaving_; }

  // Moves the card to the exit point of `direction` and runs `onComplete` when it is there;
  // std::out_of_range for a direction other than Left or Right.
  void ForceMoveTinderCardOutOfScreen(SwipeDirection direction, std::function<void()> onComplete);

  void OnPlayerStartTouchHandler(const game::PlayerStartTouchSignal& signal);
  void OnPlayerTouchHandler(const game::PlayerTouchSignal& signal);
  void OnPlayerEndTouchHandler(const game::PlayerEndTouchSignal& signal);

 private:
  platform::Vector3 ScreenToWorld(platform::Vector2 screenPoint) const;
  void MoveTinderCardOutOfScreen();
  void MoveCardTo(platform::Vector2 target, std::function<void()> onComplete);

  std::shared_ptr<framework::SignalBus> signalBus_;
  std::shared_ptr<screenflow::IScreenManager> screenManager_;

  platform::Vector2 touchStartPosition;
  SwipeDirection swipeDirection = SwipeDirection::Left;
  platform::Vector3 lastSwipeDelta;
  platform::Ref<platform::RectTransform> tinderCardRectTransform;
  bool isEnable = false;
  bool cardLeaving_ = false;
};

}  // namespace game_screens::minigames
