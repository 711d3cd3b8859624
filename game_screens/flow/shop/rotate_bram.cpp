/*
 * Turns the shop pet from touch input. While enabled, the component listens for the rotate signal,
 * and each signal makes it read the first touch: a touch that begins sets the start point, and one
 * that moves may start a turn. Start records the resting angles in currentPos, which the swipes
 * leave unchanged, so OnDisable can tween the pet back to them.
 */
#include "game_screens/flow/shop/rotate_bram.hpp"

#include <cmath>

#include "framework/di/di_extensions.hpp"
#include "game/signals/on_rotate_bram_signal.hpp"
#include "platform/input/input.hpp"
#include "platform/tween/tween.hpp"

namespace game_screens::flow {
namespace {

constexpr double kTurnSeconds = 1.0;

// Brings an angle into one positive turn. fmod keeps the sign of its input, so negative results
// need a full turn added: 450 gives 90, and -90 gives 270.
float Wrap360(float degrees) {
  const float wrapped = std::fmod(degrees, 360.0f);
  return wrapped < 0 ? wrapped + 360.0f : wrapped;
}

}  // namespace

void RotateBram::OnEnable() {
  signalBus = framework::DIExtensions::GetCurrentContainer()->Resolve<framework::SignalBus>();
  signalBus->Subscribe<game::OnRotateBramSignal>(this,
                                                 std::function<void()>([this] { OnClick(); }));
}

void RotateBram::Start() {
  if (!bram) return;
  const platform::Vector3 euler = bram->GetTransform().LocalEulerAngles();
  currentPos = {Wrap360(euler.x), Wrap360(euler.y), Wrap360(euler.z)};
  TurnTo(currentPos);
}

// Unsubscribes first, so no further swipe can start a turn after the one that leads back to rest.
void RotateBram::OnDisable() {
  if (signalBus) signalBus->TryUnsubscribe<game::OnRotateBramSignal>(this);
  TurnTo(currentPos);
}

// The signal carries no position, so the touch is read from the input here. Without an input or a
// touch nothing happens, and phases other than Began and Moved are ignored.
void RotateBram::OnClick() {
  const platform::input::Input* input = platform::input::Input::TryCurrent();
  if (input == nullptr || input->TouchCount() == 0) return;
  const platform::input::Touch& touch = input->GetTouch(0);
  if (touch.phase == platform::input::TouchPhase::Began) {
    startTouchPosition = touch.position;
  } else if (touch.phase == platform::input::TouchPhase::Moved) {
    endTouchPosition = touch.position;
    CaculateDirection();
  }
}

// One pixel of swipe is one degree around y, with the sign reversed. From x 100 to 160 the swipe
// is 60, which passes the threshold of 50 and turns by -60; the next swipe is then measured from
// 160. A swipe of exactly 50 does not turn yet.
void RotateBram::CaculateDirection() {
  const float swipe = endTouchPosition.x - startTouchPosition.x;
  // The start moves on only with a turn, so a slow swipe adds up over frames.
  if (std::abs(swipe) <= swipeThreshold || !bram) return;
  platform::Transform& pet = bram->GetTransform();
  platform::tween::Rotate([&pet] { return pet.LocalRotation(); },
                          [&pet](platform::Quaternion rotation) { pet.SetLocalRotation(rotation); },
                          {currentPos.x, -swipe, currentPos.z}, kTurnSeconds,
                          platform::tween::RotateMode::LocalAxisAdd)
      .SetTarget(*bram);
  startTouchPosition = endTouchPosition;
}

// The tween outlives this call. Its lambdas capture pet, which is itself a reference, so they
// reach the Transform and not a local variable.
void RotateBram::TurnTo(platform::Vector3 euler) {
  if (!bram) return;
  platform::Transform& pet = bram->GetTransform();
  platform::tween::Rotate([&pet] { return pet.LocalRotation(); },
                          [&pet](platform::Quaternion rotation) { pet.SetLocalRotation(rotation); },
                          euler, kTurnSeconds)
      .SetTarget(*bram);
}

}  // namespace game_screens::flow
