#pragma once

#include <functional>
#include <memory>

#include "framework/audio/i_audio_service.hpp"
#include "framework/log_service.hpp"
#include "framework/signals/signal_bus.hpp"
#include "platform/core/composite_disposable.hpp"
#include "platform/core/task.hpp"
#include "platform/di/deps.hpp"
#include "screenflow/notification/notification_popup_model.hpp"
#include "screenflow/notification/notification_popup_ui_view.hpp"
#include "screenflow/presenters/base_popup_presenter.hpp"
#include "screenflow/views/popup_info_attribute.hpp"

namespace screenflow {

// The framework's notice and confirmation popup, an overlay opened with a NotificationPopupModel.
// Each opening shows the model and wires the three buttons (once, however often it is opened);
// each close or hide unwires them. Every press plays "button_click" once and closes the popup:
// the confirm and option buttons then run the model's OkAction or OkNoticeAction, the cancel
// button its CancelAction; CloseAction runs after any close.
class NotificationPopupPresenter final
    : public BasePopupPresenter<NotificationPopupUIView, NotificationPopupModel> {
 public:
  static constexpr PopupInfoAttribute kScreenInfo{"UIPopupNotice", true, false, true};

  using Dependencies =
      platform::di::Deps<framework::SignalBus, framework::ILogService, framework::IAudioService>;

  NotificationPopupPresenter(std::shared_ptr<framework::SignalBus> signalBus,
                             std::shared_ptr<framework::ILogService> logger,
                             std::shared_ptr<framework::IAudioService> audioManager);

  platform::Task<> BindData(std::shared_ptr<NotificationPopupModel> model) override;
  // Cancels: the click sound, the close, then CloseAction and CancelAction.
  void CloseView() override;
  void Dispose() override;

 private:
  void Init();
  void RemoveListeners();
  void SetNotificationContent();
  void SwitchMode();
  void OkAction();
  void OkNoticeAction();
  // The close every button makes (no sound): the popup's close sequence, then CloseAction.
  void ClosePopup();
  // A button press: the click sound, the close, then the model's action `then`.
  void Press(std::function<void()> NotificationPopupModel::*then);

  std::shared_ptr<framework::IAudioService> audioManager_;
  platform::CompositeDisposable listeners_;  // the buttons' listeners of the current binding
};

}  // namespace screenflow
