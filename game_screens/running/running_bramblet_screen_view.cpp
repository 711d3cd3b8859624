/*
 * Replays the hand hint after each stop while the view is enabled, and hides the touch hint once
 * the player touches the screen.
 */
#include "game_screens/running/running_bramblet_screen_view.hpp"

#include "platform/core/awaitables.hpp"
#include "platform/core/cancellation.hpp"
#include "platform/input/input.hpp"

namespace game_screens::running {

void RunningBrambletScreenView::OnEnable() {
  if (Hand) {
    handStopped_ =
        Hand->SubscribeStopped([this](platform::media::Director&) { ReplayHand().Forget(); });
  }
}

// Replacing the subscription with an empty one ends it, so OnEnable can start afresh.
void RunningBrambletScreenView::OnDisable() { handStopped_ = {}; }

platform::Task<> RunningBrambletScreenView::ReplayHand() {
  try {
    co_await platform::Delay(HandReplayDelay, platform::DelayType::DeltaTime,
                             GetCancellationTokenOnDestroy());
  } catch (const platform::OperationCanceledException&) {
    co_return;
  }
  // The view may have been disabled during the delay, which does not cancel the wait.
  if (Hand && IsActiveAndEnabled()) Hand->Play();
}

void RunningBrambletScreenView::Update() {
  const platform::input::Input* input = platform::input::Input::TryCurrent();
  if (input == nullptr || input->TouchCount() == 0 || !TutArea) return;
  const platform::input::TouchPhase phase = input->GetTouch(0).phase;
  // Only the first touch counts, and a finger resting or lifting leaves the hint alone.
  if (phase == platform::input::TouchPhase::Began || phase == platform::input::TouchPhase::Moved) {
    TutArea->SetActive(false);
  }
}

}  // namespace game_screens::running
