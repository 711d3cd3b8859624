#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "framework/assets/i_game_assets.hpp"
#include "platform/core/disposable.hpp"
#include "platform/di/deps.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"
#include "screenflow/views/i_ui_presenter.hpp"

namespace screenflow {

// The presenter of one cell of a recycling list or grid, built through the container by the
// list's adapter: BaseUIItemPresenter<TView> holds the cell view, BaseUIItemPresenter<TView,
// TModel> also shows a model. The adapter gives a presenter its view, calls OnViewReady once for
// it, BindData for every item the cell shows and Dispose before the next binding (subclasses drop
// there what the previous BindData took).
template <class TView, class TModel = void>
class BaseUIItemPresenter;

template <class TView>
class BaseUIItemPresenter<TView, void> : public IUIPresenter {
  static_assert(std::is_base_of_v<IUIView, TView> && std::is_base_of_v<platform::Component, TView>,
                "a cell view is a component implementing IUIView");

 public:
  using Dependencies = platform::di::Deps<framework::IGameAssets>;

  explicit BaseUIItemPresenter(std::shared_ptr<framework::IGameAssets> gameAssets)
      : gameAssets_(std::move(gameAssets)) {}

  // The cell view bound now, or null.
  TView* View() const { return view_.Get(); }

  // The view must be a TView (std::bad_cast otherwise); none unbinds.
  void SetView(IUIView* view) final {
    if (view == nullptr) {
      SetView(static_cast<TView*>(nullptr));
      return;
    }
    auto* typed = dynamic_cast<TView*>(view);
    if (typed == nullptr) throw std::bad_cast();
    SetView(typed);
  }
  virtual void SetView(TView* view) { view_ = view; }

 protected:
  const std::shared_ptr<framework::IGameAssets>& GameAssets() const { return gameAssets_; }

 private:
  std::shared_ptr<framework::IGameAssets> gameAssets_;
  platform::Ref<TView> view_;
};

template <class TView, class TModel>
class BaseUIItemPresenter : public BaseUIItemPresenter<TView>, public platform::IDisposable {
 public:
  using BaseUIItemPresenter<TView>::BaseUIItemPresenter;
  using BaseUIItemPresenter<TView>::SetView;

  // Once the presenter has been given a new view.
  virtual void OnViewReady() {}
  // Shows `model` on the current view.
  virtual void BindData(const TModel& model) = 0;
  // Before the presenter is bound to another model.
  void Dispose() override {}
};

}  // namespace screenflow
