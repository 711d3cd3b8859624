/*
 * Runs the in-level bar: OnViewReady connects the buttons, BindData supplies the ad placement and
 * the level text, and Dispose releases the skip button. The skip button is served in two steps,
 * the ad service in the first and the placement in the second. Of the three clicks, only Home has
 * an effect by default.
 */
#include "metagame_screens/home/tavex_gameplay_screen_presenter.hpp"

#include <utility>

#include "metagame_screens/home/tavex_home_tap_to_play_screen_presenter.hpp"

namespace metagame_screens {

TavexGameplayScreenPresenter::TavexGameplayScreenPresenter(
    std::shared_ptr<framework::SignalBus> signalBus, std::shared_ptr<framework::ILogService> logger,
    std::shared_ptr<screenflow::IScreenManager> screenManager,
    std::shared_ptr<metagame::TavexAdServiceWrapper> adService,
    std::shared_ptr<metagame::TavexSoundServices> sounds,
    std::shared_ptr<metagame::TavexInventoryDataController> inventory,
    std::shared_ptr<metagame::TavexLevelDataController> levels)
    : TavexBaseScreenPresenter(std::move(signalBus), std::move(logger)),
      screenManager_(std::move(screenManager)),
      adService_(std::move(adService)),
      sounds_(std::move(sounds)),
      inventory_(std::move(inventory)),
      levels_(std::move(levels)) {}

void TavexGameplayScreenPresenter::OnViewReady() {
  TavexBaseScreenPresenter::OnViewReady();
  TavexGameplayScreen& view = RequireView();
  if (view.BtnSkip) view.BtnSkip->OnViewReady(adService_);
  if (view.BtnHome) {
    // The member pointers name virtual methods, so a derived presenter's override is what a click
    // runs.
    view.BtnHome->OnClick().AddListener(this, &TavexGameplayScreenPresenter::OnOpenHome);
  }
  if (view.BtnReplay) {
    view.BtnReplay->OnClick().AddListener(this, &TavexGameplayScreenPresenter::OnClickReplay);
  }
  if (view.BtnSkip) {
    view.BtnSkip->OnClick().AddListener(this, &TavexGameplayScreenPresenter::OnClickSkip);
  }
}

platform::Task<> TavexGameplayScreenPresenter::BindData() {
  TavexGameplayScreen& view = RequireView();
  if (view.BtnSkip) view.BtnSkip->BindData(AdPlacement());
  if (view.LevelText) {
    // With level 1 as the current level the text becomes "Level 1".
    std::string text = "Level ";
    text.append(std::to_string(levels_->GetCurrentLevelData()->Level));
    view.LevelText->SetText(text);
  }
  return platform::CompletedTask();
}

void TavexGameplayScreenPresenter::OnOpenHome() {
  // The click handler does not wait for the opening; Forget lets the task run on by itself.
  screenManager_->OpenScreen<TavexHomeTapToPlayScreenPresenter>().Forget();
}

void TavexGameplayScreenPresenter::Dispose() {
  // View() is tested for null here, where the other methods use RequireView(), so a presenter
  // without a view can still be disposed. The base class comes last, after the skip button has
  // been released.
  if (TavexGameplayScreen* view = View(); view != nullptr && view->BtnSkip) {
    view->BtnSkip->Dispose();
  }
  TavexBaseScreenPresenter::Dispose();
}

}  // namespace metagame_screens
