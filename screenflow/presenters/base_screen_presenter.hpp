#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "framework/log_service.hpp"
#include "framework/signals/signal_bus.hpp"
#include "platform/core/awaitables.hpp"
#include "platform/core/color.hpp"
#include "platform/core/console.hpp"
#include "platform/core/task.hpp"
#include "platform/core/type_name.hpp"
#include "platform/di/deps.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"
#include "screenflow/presenters/model_presenter.hpp"
#include "screenflow/screens/i_screen_presenter.hpp"
#include "screenflow/screens/presenter_class.hpp"
#include "screenflow/screens/screen_helper.hpp"
#include "screenflow/signals/screen_close_signal.hpp"
#include "screenflow/signals/screen_self_destroyed_signal.hpp"
#include "screenflow/signals/screen_show_signal.hpp"
#include "screenflow/views/i_screen_view.hpp"

namespace screenflow {

// The base of every screen presenter: BaseScreenPresenter<TView> for a screen without a model,
// BaseScreenPresenter<TView, TModel> for one opened with a model. It owns the status, binds the
// view, runs the open, close and hide sequences with the view's animations and fires the screen
// signals that keep the screen manager's stack. A subclass supplies BindData (run at the start of
// every open) and may wire its view once in OnViewReady and release what a binding took in
// Dispose (overrides call the base). Signals fire synchronously inside the sequences: the show
// signal before the intro, the close signal after the outro, Dispose after the close signal,
// once per binding. The status changes without a wait after its test, so two opens (or closes)
// started together run their effects once. Main thread only.
template <class TView, class TModel = void>
class BaseScreenPresenter;

template <class TView>
class BaseScreenPresenter<TView, void> : public IScreenPresenter {
  static_assert(std::is_base_of_v<IScreenView, TView> &&
                    std::is_base_of_v<platform::Component, TView>,
                "a screen view is a component implementing IScreenView");

 public:
  using Dependencies = platform::di::Deps<framework::SignalBus, framework::ILogService>;

  BaseScreenPresenter(std::shared_ptr<framework::SignalBus> signalBus,
                      std::shared_ptr<framework::ILogService> logger)
      : signalBus_(std::move(signalBus)), logger_(std::move(logger)) {}
  ~BaseScreenPresenter() override {
    if (TView* view = view_.Get()) {
      view->ViewDidDestroy().RemoveListener(this, &BaseScreenPresenter::OnViewDestroyed);
    }
  }

  // The bound view, or null (none bound yet, or destroyed).
  TView* View() const { return view_.Get(); }
  const std::string& ScreenId() const final { return screenId_; }
  bool IsClosePrevious() const override { return false; }
  screenflow::ScreenStatus ScreenStatus() const final { return screenStatus_; }
  platform::Transform* CurrentTransform() const final {
    TView* view = View();
    return view == nullptr ? nullptr : view->RectTransform();
  }

  // Keeps the view (which must be a TView) and its screen id; OnViewReady runs at once for a
  // view that has finished its creation step, otherwise once it has (checked each update). A
  // view of another type is reported on the console and leaves the presenter without one.
  void SetView(IUIView* viewInstance) final {
    auto* view = dynamic_cast<TView*>(viewInstance);
    if (view == nullptr) {
      platform::Console::LogException(
          std::invalid_argument(std::string(ClassName()) + " needs a view of type " +
                                std::string(platform::TypeName<TView>())));
      return;
    }
    view_ = view;
    screenId_ = ScreenHelper::GetScreenId<TView>();
    if (view->IsReadyToUse()) {
      OnViewReady();
    } else {
      WaitForView(view_).Forget();
    }
  }

  // Moves the view under `parent`, keeping its world placement, as its last child.
  void SetViewParent(platform::Transform* parent) final {
    if (parent == nullptr) {
      logger_->LogWithColor("is null", platform::Color{0, 1, 0, 1});
      return;
    }
    if (platform::Transform* root = CurrentTransform()) root->SetParent(parent, true);
  }

  platform::Task<> BindData() override = 0;

  platform::Task<> OpenViewAsync() override {
    const auto self = shared_from_this();
    co_await BindData();
    if (!BeginOpen()) co_return;
    co_await RequireView().Open();
  }

  platform::Task<> CloseViewAsync() override {
    const auto self = shared_from_this();
    if (!BeginClose()) co_return;
    co_await RequireView().Close();
    EndClose();
  }

  // Closes without waiting (a close button's handler); failures go to the console.
  virtual void CloseView() { CloseViewAsync().Forget(); }

  void HideView() override {
    if (!BeginHide()) return;
    if (TView* view = View()) view->Hide();
    DisposeBinding();
  }

  void OnOverlap() override {}
  void Dispose() override {}

 protected:
  const std::shared_ptr<framework::SignalBus>& SignalBus() const { return signalBus_; }
  const std::shared_ptr<framework::ILogService>& Logger() const { return logger_; }
  void SetScreenStatus(screenflow::ScreenStatus status) { screenStatus_ = status; }
  // The presenter's own class name.
  std::string_view ClassName() const { return Class() == nullptr ? "" : Class()->name; }

  // Once per bound view: follows the view's destruction.
  virtual void OnViewReady() {
    RequireView().ViewDidDestroy().AddListener(this, &BaseScreenPresenter::OnViewDestroyed);
  }
  virtual void OnViewDestroyed() {
    try {
      signalBus_->Fire(ScreenSelfDestroyedSignal{shared_from_this()});
    } catch (const std::runtime_error&) {
      // A view torn down with its scene can outlive the scene's scope and with it the bus; the
      // manager forgot the scene's presenters when the scene started to unload.
    }
  }

  // The steps the popup base shares. The view; MissingReferenceException once it is gone.
  TView& RequireView() const { return *view_; }
  // The binding is made; false when already open, else Opened and the show signal, and false
  // when a listener of the signal closed or hid the presenter again at once.
  bool BeginOpen() {
    MarkBound();
    if (screenStatus_ == screenflow::ScreenStatus::Opened) return false;
    screenStatus_ = screenflow::ScreenStatus::Opened;
    signalBus_->Fire(ScreenShowSignal{shared_from_this()});
    return screenStatus_ == screenflow::ScreenStatus::Opened;
  }
  // False when already closed, else Closed.
  bool BeginClose() {
    if (screenStatus_ == screenflow::ScreenStatus::Closed) return false;
    screenStatus_ = screenflow::ScreenStatus::Closed;
    return true;
  }
  void EndClose() {
    signalBus_->Fire(ScreenCloseSignal{shared_from_this()});
    DisposeBinding();
  }
  // False when hidden already, or closing (a presenter on its way out is left to its outro).
  bool BeginHide() {
    if (screenStatus_ == screenflow::ScreenStatus::Hide ||
        screenStatus_ == screenflow::ScreenStatus::Destroyed ||
        screenStatus_ == screenflow::ScreenStatus::Closed) {
      return false;
    }
    screenStatus_ = screenflow::ScreenStatus::Hide;
    return true;
  }

 private:
  platform::Task<> WaitForView(platform::Ref<TView> view) {
    const auto self = shared_from_this();
    co_await platform::WaitUntil([&view] { return !view || view->IsReadyToUse(); });
    if (view && view == view_.Get()) OnViewReady();
  }

  std::shared_ptr<framework::SignalBus> signalBus_;
  std::shared_ptr<framework::ILogService> logger_;
  platform::Ref<TView> view_;
  std::string screenId_;
  screenflow::ScreenStatus screenStatus_ = screenflow::ScreenStatus::Closed;
};

// With a model: every open binds the current Model (BindData(model)); OpenView with a model
// replaces it, with none keeps it; an open without any logs "<class> don't have Model!!!" and
// goes on unbound.
template <class TView, class TModel>
class BaseScreenPresenter : public detail::ModelPresenter<BaseScreenPresenter<TView>, TModel> {
 public:
  using detail::ModelPresenter<BaseScreenPresenter<TView>, TModel>::ModelPresenter;
};

}  // namespace screenflow
