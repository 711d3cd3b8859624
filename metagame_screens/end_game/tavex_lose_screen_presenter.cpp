/*
 * Wires up the lose screen's buttons, plays the lose sound on each binding and leads Home to the
 * simple home screen. The skip button is driven in three steps: OnViewReady hands it the ad
 * service, BindData the placement, and Dispose ends its use together with the screen.
 */
#include "metagame_screens/end_game/tavex_lose_screen_presenter.hpp"

#include <utility>

#include "metagame_screens/home/tavex_home_simple_screen_presenter.hpp"

namespace metagame_screens {

TavexLoseScreenPresenter::TavexLoseScreenPresenter(
    std::shared_ptr<framework::SignalBus> signalBus, std::shared_ptr<framework::ILogService> logger,
    std::shared_ptr<metagame::TavexAdServiceWrapper> adService,
    std::shared_ptr<metagame::TavexSoundServices> sounds,
    std::shared_ptr<screenflow::IScreenManager> screenManager,
    std::shared_ptr<metagame::TavexInventoryDataController> inventory)
    : TavexBaseScreenPresenter(std::move(signalBus), std::move(logger)),
      adService_(std::move(adService)),
      sounds_(std::move(sounds)),
      screenManager_(std::move(screenManager)),
      inventory_(std::move(inventory)) {}

void TavexLoseScreenPresenter::OnViewReady() {
  TavexBaseScreenPresenter::OnViewReady();
  TavexLoseScreenView& view = RequireView();
  if (view.SkipButton) view.SkipButton->OnViewReady(adService_);
  if (view.HomeButton) {
    // Listeners are added here and not in BindData, which can run again for the same view and
    // would then add a second one.
    view.HomeButton->OnClick().AddListener(this, &TavexLoseScreenPresenter::OnClickHome);
  }
  if (view.ReplayButton) {
    view.ReplayButton->OnClick().AddListener(this, &TavexLoseScreenPresenter::OnClickReplay);
  }
  if (view.SkipButton) {
    view.SkipButton->OnClick().AddListener(this, &TavexLoseScreenPresenter::OnClickSkip);
  }
}

platform::Task<> TavexLoseScreenPresenter::BindData() {
  if (auto& skip = RequireView().SkipButton) skip->BindData(AdPlacement());
  sounds_->PlaySoundLose();
  return platform::CompletedTask();
}

void TavexLoseScreenPresenter::OnClickHome() {
  // A click handler returns nothing and cannot await the opening, so the task is let go.
  screenManager_->OpenScreen<TavexHomeSimpleScreenPresenter>().Forget();
}

void TavexLoseScreenPresenter::Dispose() {
  TavexBaseScreenPresenter::Dispose();
  // The view may be absent by now, so it is fetched through View() and checked.
  if (TavexLoseScreenView* view = View(); view != nullptr && view->SkipButton) {
    view->SkipButton->Dispose();
  }
}

}  // namespace metagame_screens
