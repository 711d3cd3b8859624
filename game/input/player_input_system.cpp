/*
 * Polls the current input once per Tick and fires a start, hold or end signal with the position of
 * the touch at index 0. It keeps no touch state of its own, so the phase alone decides which
 * signal goes out.
 */
#include "game/input/player_input_system.hpp"

#include <stdexcept>

#include "game/signals/player_end_touch_signal.hpp"
#include "game/signals/player_start_touch_signal.hpp"
#include "game/signals/player_touch_signal.hpp"
#include "platform/input/input.hpp"

namespace game {

void PlayerInputSystem::Tick() {
  const platform::input::Input& input = platform::input::Input::Current();
  // Guards GetTouch(0), which needs at least one touch.
  if (input.TouchCount() == 0) return;
  const platform::input::Touch& touch = input.GetTouch(0);
  switch (touch.phase) {
    case platform::input::TouchPhase::Began:
      signalBus_->Fire(PlayerStartTouchSignal{touch.position});
      return;
    case platform::input::TouchPhase::Moved:
    // A finger resting still also fires, so listeners hear from a held touch each frame.
    case platform::input::TouchPhase::Stationary:
      signalBus_->Fire(PlayerTouchSignal{touch.position});
      return;
    case platform::input::TouchPhase::Ended:
    case platform::input::TouchPhase::Canceled:
      OnEndTouch(touch);
      return;
  }
  // Reached just by a phase value outside the five cases.
  throw std::out_of_range("Specified argument was out of the range of valid values.");
}

void PlayerInputSystem::OnEndTouch(const platform::input::Touch& touch) {
  signalBus_->Fire(PlayerEndTouchSignal{touch.position});
}

}  // namespace game
