/*
 * Turns a player's stop notification into the completion of a task, holding the input lock in
 * between. Awake() subscribes to the usable players, PlayAnim() creates the task and takes the
 * lock, and OnAnimComplete() ends both. Normal stops, failed starts, disabling and destruction all
 * finish through that last method.
 */
#include "screenflow/views/ui_screen_transition.hpp"

#include <string>

#include "platform/core/console.hpp"

namespace screenflow {

void UIScreenTransition::Awake() {
  eventSystem = platform::ui::EventSystem::Current();
  for (platform::media::Director* player : {introAnimation.Get(), outroAnimation.Get()}) {
    if (player != nullptr) player->SetUpdateMode(DirectorUpdateMode);
  }
  Prepare(introAnimation.Get(), introStopped_, "Intro Animation for ");
  Prepare(outroAnimation.Get(), outroStopped_, "Outro animation for ");
}

void UIScreenTransition::Prepare(platform::media::Director* player,
                                 platform::messaging::Subscription& stopped, const char* warning) {
  if (player == nullptr || !player->HasSequence()) {
    platform::Console::LogWarning(std::string(warning) + Name() + " is not available");
    return;
  }
  // The player must start only through PlayAnim(), which sets up the task and the lock.
  player->SetPlayOnAwake(false);
  stopped = player->SubscribeStopped([this](platform::media::Director&) { OnAnimComplete(); });
}

platform::Task<> UIScreenTransition::PlayAnim(platform::media::Director* player) {
  if (player == nullptr || !player->HasSequence()) return platform::CompletedTask();
  if (animationTask && animationTask->IsPending()) return platform::CompletedTask();
  animationTask.emplace();
  platform::Task<> task = animationTask->GetTask();
  // The lock is taken before Play(), so a stop reported from within that call finds it there to
  // release.
  SetLookInput(false);
  player->Play();
  // A player that cannot play (switched off) never reports a stop: nothing is running.
  if (!player->IsPlaying()) OnAnimComplete();
  return task;
}

// May run twice for one animation, if a stop is reported inside Play() and the player is then
// found idle. The second call changes nothing.
void UIScreenTransition::OnAnimComplete() {
  if (animationTask) animationTask->TrySetResult();
  SetLookInput(true);
}

void UIScreenTransition::SetLookInput(bool value) {
  if (!lockInput) return;
  if (value) {
    inputLock_.Release();
  } else if (platform::ui::EventSystem* system = eventSystem.Get()) {
    inputLock_.Acquire(*system);
  }
}

void UIScreenTransition::OnDisable() {
  if (animationTask && animationTask->IsPending()) OnAnimComplete();
}

void UIScreenTransition::OnDestroy() {
  // Unsubscribing comes first so that the players can no longer call back into this component;
  // OnDisable() then settles an animation still pending.
  introStopped_.Dispose();
  outroStopped_.Dispose();
  OnDisable();
}

}  // namespace screenflow
