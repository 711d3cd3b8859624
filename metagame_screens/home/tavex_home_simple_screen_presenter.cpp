/*
 * Connects the simple home's buttons to their virtual hooks once the view is ready, after the base
 * class has done its own part. A missing button is passed over.
 */
#include "metagame_screens/home/tavex_home_simple_screen_presenter.hpp"

#include <utility>

namespace metagame_screens {

TavexHomeSimpleScreenPresenter::TavexHomeSimpleScreenPresenter(
    std::shared_ptr<framework::SignalBus> signalBus, std::shared_ptr<framework::ILogService> logger,
    std::shared_ptr<screenflow::IScreenManager> screenManager,
    std::shared_ptr<metagame::GameFeaturesSetting> features)
    : TavexBaseScreenPresenter(std::move(signalBus), std::move(logger)),
      screenManager_(std::move(screenManager)),
      features_(std::move(features)) {}

void TavexHomeSimpleScreenPresenter::OnViewReady() {
  TavexBaseScreenPresenter::OnViewReady();
  // The opening is started but not awaited, so the listeners below are added without waiting for
  // it to finish. With the setting off, this presenter does not open itself here.
  if (features_->enableInitHomeScreenManually) OpenViewAsync().Forget();
  TavexHomeSimpleScreenView& view = RequireView();
  if (view.PlayButton) {
    view.PlayButton->OnClick().AddListener(this, &TavexHomeSimpleScreenPresenter::OnClickPlay);
  }
  if (view.LevelButton) {
    view.LevelButton->OnClick().AddListener(this, &TavexHomeSimpleScreenPresenter::OnClickLevel);
  }
  if (view.ShopButton) {
    view.ShopButton->OnClick().AddListener(this, &TavexHomeSimpleScreenPresenter::OnClickShop);
  }
}

}  // namespace metagame_screens
