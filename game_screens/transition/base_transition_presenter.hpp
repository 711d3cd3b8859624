/*
 * Forwards a transition's steps to its view and leaves the binding of data to subclasses. SetView
 * has to come first, since the forwarding calls use the view unchecked. A show with a model stores
 * it and binds from it, while one without goes through the plain BindData.
 */
#pragma once

#include <typeinfo>

#include "game_screens/transition/i_transition_presenter.hpp"
#include "platform/engine/ref.hpp"

namespace game_screens::transition {

// The presenter of one kind of transition over its view class TView.
template <class TView>
class BaseTransitionPresenter : public virtual ITransitionPresenter {
 public:
  TView* View() const { return view_.Get(); }

  platform::Task<> WaitToShowCompleted() override { return view_->WaitToShowCompleted(); }
  platform::Task<> WaitToHide() override { return view_->WaitToHide(); }
  void SetViewParent(platform::Transform* parent) override { view_->SetViewParent(parent); }
  void SetView(IOverlayUIView* view) override {
    // A null view and a failed cast both leave `typed` null, but only the failed cast throws; null
    // clears the reference.
    auto* typed = dynamic_cast<TView*>(view);
    if (view != nullptr && typed == nullptr) throw std::bad_cast();
    view_ = typed;
  }
  platform::Task<> OpenView() override { return BindData(); }
  platform::Task<> ShowView() override { return view_->Show(); }
  platform::Task<> HideView() override { return view_->Hide(); }
  virtual platform::Task<> BindData() = 0;
  void Dispose() override {}

 private:
  platform::Ref<TView> view_;
};

// The same for a kind shown with a model.
template <class TView, class TModel>
class BaseTransitionPresenterOf : public BaseTransitionPresenter<TView>,
                                  public ITransitionPresenterOf<TModel> {
 public:
  const TModel& Model() const { return model_; }

  platform::Task<> BindData() override { co_return; }
  platform::Task<> OpenView(const TModel& model) override {
    // Binding gets the stored copy, so its reference doesn't depend on the caller's model staying
    // alive.
    model_ = model;
    return BindData(model_);
  }
  // Without this override the model overload would hide the plain OpenView.
  platform::Task<> OpenView() override { return BaseTransitionPresenter<TView>::OpenView(); }
  virtual platform::Task<> BindData(const TModel& model) = 0;

 private:
  TModel model_{};
};

}  // namespace game_screens::transition
