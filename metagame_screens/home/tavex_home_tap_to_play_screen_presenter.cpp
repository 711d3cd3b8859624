/*
 * Runs the tap-to-play home: when its view is ready it starts its own opening, and it connects the
 * buttons only after that has finished. A tap then opens the gameplay bar by its type, or the shop
 * by its class name. The gameplay presenter opens this home in turn, so each includes the other's
 * header only in its .cpp, which keeps the headers free of a cycle.
 */
#include "metagame_screens/home/tavex_home_tap_to_play_screen_presenter.hpp"

#include <utility>

#include "framework/di/di_extensions.hpp"
#include "metagame_screens/home/tavex_gameplay_screen_presenter.hpp"
#include "screenflow/screens/screen_presenter_registry.hpp"

namespace metagame_screens {

TavexHomeTapToPlayScreenPresenter::TavexHomeTapToPlayScreenPresenter(
    std::shared_ptr<framework::SignalBus> signalBus, std::shared_ptr<framework::ILogService> logger,
    std::shared_ptr<screenflow::IScreenManager> screenManager,
    std::shared_ptr<metagame::TavexInventoryDataController> inventory,
    std::shared_ptr<metagame::TavexSoundServices> sounds)
    : TavexBaseScreenPresenter(std::move(signalBus), std::move(logger)),
      screenManager_(std::move(screenManager)),
      inventory_(std::move(inventory)),
      sounds_(std::move(sounds)) {}

void TavexHomeTapToPlayScreenPresenter::OnViewReady() {
  TavexBaseScreenPresenter::OnViewReady();
  // Not awaited: OnViewReady can return before the buttons have listeners.
  OpenThenBind().Forget();
}

platform::Task<> TavexHomeTapToPlayScreenPresenter::OpenThenBind() {
  const auto self = shared_from_this();  // the presenter outlives the wait
  auto open = OpenViewAsync();
  co_await open;
  // Fetched after the wait, because the view may have gone while the opening ran; in that case
  // nothing is connected.
  TavexHomeTapToPlayScreenView* view = View();
  if (view == nullptr) co_return;
  if (view->TaptoplayButton) {
    view->TaptoplayButton->OnClick().AddListener(
        this, &TavexHomeTapToPlayScreenPresenter::OnClickTapToPlayButton);
  }
  if (view->ShopButton) {
    view->ShopButton->OnClick().AddListener(this,
                                            &TavexHomeTapToPlayScreenPresenter::OnClickShopButton);
  }
}

void TavexHomeTapToPlayScreenPresenter::OnClickTapToPlayButton() {
  screenManager_->OpenScreen<TavexGameplayScreenPresenter>().Forget();
}

void TavexHomeTapToPlayScreenPresenter::OnClickShopButton() {
  // The registry is looked up at the time of the click and takes the presenter's name, so the
  // shop's header is not needed here.
  framework::DIExtensions::GetCurrentContainer()
      ->Resolve<screenflow::ScreenPresenterRegistry>()
      ->OpenScreen(ShopScreenPresenter)
      .Forget();
}

}  // namespace metagame_screens
