/*
 * Shows the running speed for as long as the presenter is bound, fed by a subscription to the map
 * manager's speed.
 */
#include "game_screens/running/running_bramblet_screen_presenter.hpp"

#include <fmt/format.h>

namespace game_screens::running {

void RunningBrambletScreenPresenter::OnViewReady() {
  TavexBaseScreenPresenter::OnViewReady();
  RunningBrambletScreenView& view = RequireView();
  if (view.TutArea) view.TutArea->SetActive(true);
  if (view.RunningSlider) view.RunningSlider->SetActive(true);
}

platform::Task<> RunningBrambletScreenPresenter::BindData() {
  RunningBrambletScreenView& view = RequireView();
  const bool shown = !runningBrambletMapManager_->IsEndRunning();
  if (view.RunningSlider) view.RunningSlider->SetActive(shown);
  if (view.TutArea) view.TutArea->SetActive(shown);
  // Binding again keeps the existing subscription, so each speed change is shown once.
  if (!sldRunningDisposable) {
    sldRunningDisposable = runningBrambletMapManager_->CurrentSpeed().Subscribe(
        [this](const float& speed) { ShowSpeed(speed); });
  }
  return platform::CompletedTask();
}

// A speed of 0.07 gives "0.7 m/s" and a fill of 0.28; a change arriving without a view is ignored.
void RunningBrambletScreenPresenter::ShowSpeed(float speed) {
  RunningBrambletScreenView* view = View();
  if (view == nullptr) return;
  if (view->txtSpeed) view->txtSpeed->SetText(fmt::format("{:.1f} m/s", speed * SpeedMultiplier));
  if (view->imgFill) view->imgFill->SetFillAmount(speed * FillMultiplier);
}

void RunningBrambletScreenPresenter::Dispose() {
  TavexBaseScreenPresenter::Dispose();
  if (RunningBrambletScreenView* view = View(); view != nullptr && view->TutArea) {
    view->TutArea->SetActive(false);
  }
  // Drops the callback that captures this and lets a later BindData subscribe again.
  sldRunningDisposable.reset();
}

}  // namespace game_screens::running
