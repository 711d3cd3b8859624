#pragma once

#include <memory>

#include "framework/log_service.hpp"
#include "framework/signals/signal_bus.hpp"
#include "metagame/controllers/tavex_setting_data_controller.hpp"
#include "metagame/presenters/tavex_base_popup_presenter.hpp"
#include "metagame_screens/settings/tavex_setting_popup_view.hpp"
#include "platform/core/task.hpp"
#include "platform/di/deps.hpp"
#include "screenflow/views/popup_info_attribute.hpp"

namespace metagame_screens {

// Sound, music and vibration as on/off buttons; each click flips its setting and shows all three
// again. Its buttons play no template click sound and send no ButtonClick event.
class TavexSettingPopupPresenter : public metagame::TavexBasePopupPresenter<TavexSettingPopupView> {
 public:
  static constexpr screenflow::PopupInfoAttribute kScreenInfo{"TavexSettingPopupView",
                                                              /*isEnableBlur=*/true,
                                                              /*isCloseWhenTapOutside=*/true,
                                                              /*isOverlay=*/false};
  using Dependencies = platform::di::Deps<framework::SignalBus, framework::ILogService,
                                          metagame::TavexSettingDataController>;

  TavexSettingPopupPresenter(std::shared_ptr<framework::SignalBus> signalBus,
                             std::shared_ptr<framework::ILogService> logger,
                             std::shared_ptr<metagame::TavexSettingDataController> settings);

  platform::Task<> BindData() override;

 protected:
  void OnViewReady() override;
  void InitButton();
  void OnClickSoundButton();
  void OnClickMusicButton();
  void OnVibrationButton();

 private:
  std::shared_ptr<metagame::TavexSettingDataController> settings_;
};

}  // namespace metagame_screens
