/*
 * On waking, the component resolves the screen manager from the current container before it hooks
 * the optional settings button, so the click handler has a manager to open the popup with.
 */
#include "game_screens/home/currency_top_bar_view.hpp"

#include "framework/di/di_extensions.hpp"
#include "game_screens/flow/settings/setting_popup_view_presenter.hpp"

namespace game_screens::home {

void CurrencyTopBarView::Awake() {
  screenManager =
      framework::DIExtensions::GetCurrentContainer()->Resolve<screenflow::IScreenManager>();
  if (btnSetting) {
    btnSetting->OnClick().AddListener(this, &CurrencyTopBarView::OnClickSettingHandler);
  }
}

void CurrencyTopBarView::OnClickSettingHandler() {
  screenManager->OpenScreen<flow::SettingPopupViewPresenter>().Forget();
}

}  // namespace game_screens::home
