#pragma once

#include <memory>
#include <utility>

#include "platform/core/awaitables.hpp"
#include "platform/core/frame_phase.hpp"
#include "platform/core/task.hpp"
#include "screenflow/presenters/base_screen_presenter.hpp"
#include "screenflow/presenters/model_presenter.hpp"
#include "screenflow/screens/popup_presenter_tag.hpp"
#include "screenflow/signals/popup_hidden_signal.hpp"
#include "screenflow/signals/popup_showed_signal.hpp"

namespace screenflow {

// The base of every popup presenter (whose class carries a PopupInfoAttribute): a screen
// presenter that opens over the current screen without hiding it. Its open fires
// PopupShowedSignal right after the show signal and shows the view only once the frame loop has
// reached its last phase (at the end of the frame of the open), and not at all when it was
// closed or hidden meanwhile; its close fires
// PopupHiddenSignal after the outro, just before the close signal; its hide fires it too.
template <class TView, class TModel = void>
class BasePopupPresenter;

template <class TView>
class BasePopupPresenter<TView, void> : public BaseScreenPresenter<TView>,
                                        public PopupPresenterTag {
 public:
  using BaseScreenPresenter<TView>::BaseScreenPresenter;

  platform::Task<> OpenViewAsync() override {
    const auto self = this->shared_from_this();
    co_await this->BindData();
    if (!this->BeginOpen()) co_return;
    this->SignalBus()->Fire(PopupShowedSignal{self});
    co_await platform::Yield(platform::FramePhase::Last);
    // Closed (or hidden) during the wait: showing the view now would leave a closed popup on
    // screen, taking the touches.
    if (this->ScreenStatus() != ScreenStatus::Opened) co_return;
    co_await this->RequireView().Open();
  }

  platform::Task<> CloseViewAsync() override {
    const auto self = this->shared_from_this();
    if (!this->BeginClose()) co_return;
    co_await this->RequireView().Close();
    this->SignalBus()->Fire(PopupHiddenSignal{self});
    this->EndClose();
  }

  void HideView() override {
    if (!this->BeginHide()) return;
    if (TView* view = this->View()) view->Hide();
    this->SignalBus()->Fire(PopupHiddenSignal{this->shared_from_this()});
    this->DisposeBinding();
  }
};

// With a model, as the screen form; OpenView is not overridable here.
template <class TView, class TModel>
class BasePopupPresenter : public detail::ModelPresenter<BasePopupPresenter<TView>, TModel> {
  using Base = detail::ModelPresenter<BasePopupPresenter<TView>, TModel>;

 public:
  using Base::Base;

  platform::Task<> OpenView(std::shared_ptr<TModel> model) final {
    return Base::OpenView(std::move(model));
  }
};

}  // namespace screenflow
