/*
 * Turns a model into a shown notice and a button press into a close followed by one callback.
 * BindData rewires the buttons, then writes the texts and picks the visible group, all without
 * suspending, so the view is filled before the base marks the popup opened. The handlers share
 * Press, which leaves the closing to ClosePopup.
 */
#include "screenflow/notification/notification_popup_presenter.hpp"

#include <utility>

namespace screenflow {

NotificationPopupPresenter::NotificationPopupPresenter(
    std::shared_ptr<framework::SignalBus> signalBus, std::shared_ptr<framework::ILogService> logger,
    std::shared_ptr<framework::IAudioService> audioManager)
    : BasePopupPresenter(std::move(signalBus), std::move(logger)),
      audioManager_(std::move(audioManager)) {}

platform::Task<> NotificationPopupPresenter::BindData(
    std::shared_ptr<NotificationPopupModel> model) {
  (void)model;  // the same as Model()
  Init();
  SetNotificationContent();
  SwitchMode();
  return platform::CompletedTask();
}

void NotificationPopupPresenter::Init() {
  // A second opening while open binds again: the buttons keep a single set of handlers.
  RemoveListeners();
  NotificationPopupUIView& view = RequireView();
  // A view without this button just goes without its handler, whereas RequireView throws when the
  // view itself is gone.
  if (auto* button = view.BtnOk()) {
    listeners_.Add(button->OnClick().AddListener(this, &NotificationPopupPresenter::OkAction));
  }
  if (auto* button = view.BtnOkNotice()) {
    listeners_.Add(
        button->OnClick().AddListener(this, &NotificationPopupPresenter::OkNoticeAction));
  }
  if (auto* button = view.BtnCancel()) {
    listeners_.Add(button->OnClick().AddListener(this, &NotificationPopupPresenter::CloseView));
  }
}

void NotificationPopupPresenter::RemoveListeners() { listeners_.Clear(); }

void NotificationPopupPresenter::SetNotificationContent() {
  NotificationPopupUIView& view = RequireView();
  if (auto* title = view.TxtTitle()) title->SetText(Model()->Title);
  if (auto* content = view.TxtContent()) content->SetText(Model()->Content);
}

void NotificationPopupPresenter::SwitchMode() {
  NotificationPopupUIView& view = RequireView();
  if (auto* notice = view.NoticeObj()) notice->SetActive(Model()->Type == NotificationType::Option);
  if (auto* close = view.CloseObj()) close->SetActive(Model()->Type == NotificationType::Close);
}

void NotificationPopupPresenter::ClosePopup() {
  // The model is kept first: the close's disposal may run before the actions.
  const std::shared_ptr<NotificationPopupModel> model = Model();
  // The qualified call is needed: plain CloseView() would reach the override, which presses cancel
  // and comes back here without end. It does not wait for the outro, so CloseAction can run while
  // the view is still animating.
  BasePopupPresenter::CloseView();
  if (model && model->CloseAction) model->CloseAction();
}

void NotificationPopupPresenter::Press(std::function<void()> NotificationPopupModel::*then) {
  audioManager_->PlaySound("button_click");
  const std::shared_ptr<NotificationPopupModel> model = Model();
  ClosePopup();
  // An unset action is skipped, because calling an empty std::function throws.
  if (model && model.get()->*then) (model.get()->*then)();
}

void NotificationPopupPresenter::CloseView() { Press(&NotificationPopupModel::CancelAction); }

void NotificationPopupPresenter::OkAction() { Press(&NotificationPopupModel::OkAction); }

void NotificationPopupPresenter::OkNoticeAction() {
  Press(&NotificationPopupModel::OkNoticeAction);
}

void NotificationPopupPresenter::Dispose() {
  BasePopupPresenter::Dispose();
  // Unhooks the buttons until the next binding, so a press on a closed notice does nothing.
  RemoveListeners();
}

}  // namespace screenflow
