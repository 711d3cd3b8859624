/*
 * Waits for a pet view, then sets the cameras and the pet's heading for a run and drives the swim
 * animation. Preparing and stopping both wait until a view has been handed over, whereas a plain
 * speed change is dropped without one.
 */
#include "game_screens/flow/running/bramblet_manager.hpp"

#include "game_screens/flow/running/running_view.hpp"
#include "platform/core/awaitables.hpp"

namespace game_screens::flow {

BrambletManager::BrambletManager(
    std::shared_ptr<game::GameDataStateController> gameDataStateController)
    : gameDataStateController_(std::move(gameDataStateController)) {}

platform::Task<> BrambletManager::ValidateBrambletViewTask() {
  if (brambletView_) co_return;
  co_await platform::WaitUntil([this] { return static_cast<bool>(brambletView_); });
}

platform::Task<> BrambletManager::PrepareViewBeforeRunning() {
  co_await ValidateBrambletViewTask();
  BrambletView* view = brambletView_.Get();
  RunningView* running = view->GetRunningView();
  // Without a track view neither the cameras nor the pet's heading change.
  if (running == nullptr) co_return;
  // The first game is recognised by the step SelectFamily; when both cameras are set, exactly one
  // ends up active.
  const bool firstGame =
      gameDataStateController_->CurrentGameplayStep() == game::GameplayStep::SelectFamily;
  if (running->CamInGame) running->CamInGame->SetActive(!firstGame);
  if (running->CamInFirstGame) {
    running->CamInFirstGame->SetActive(firstGame);
    if (firstGame) {
      platform::Transform& camera = running->CamInFirstGame->GetTransform();
      camera.SetLocalPosition(RunningView::camInitPosition);
      camera.SetEulerAngles(RunningView::camInitRotation);
    }
  }
  // The first game's y angle of -344.174 is the same heading as 15.826 (plus 360), about 174
  // degrees from the 189.508 used otherwise.
  view->GetTransform().SetEulerAngles(firstGame ? InFirstGame : WaitRotate);
}

void BrambletManager::StopRunning() { StopRunningAsync().Forget(); }

platform::Task<> BrambletManager::StopRunningAsync() {
  co_await ValidateBrambletViewTask();
  DoRunningAnim(-1);
}

void BrambletManager::DoRunningAnim(float speed) {
  BrambletView* view = brambletView_.Get();
  if (view == nullptr) return;
  if (auto* animator = view->GetAnimator()) animator->SetFloat(SwimSpeedHash, speed);
}

}  // namespace game_screens::flow
