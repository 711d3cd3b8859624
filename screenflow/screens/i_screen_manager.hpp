#pragma once

#include <memory>
#include <utility>

#include "platform/core/reactive_property.hpp"
#include "platform/core/task.hpp"
#include "platform/engine/transform.hpp"
#include "screenflow/screens/i_model_screen_presenter.hpp"
#include "screenflow/screens/i_screen_presenter.hpp"
#include "screenflow/screens/presenter_class.hpp"
#include "screenflow/screens/root_ui_canvas.hpp"

namespace screenflow {

// Opens screens and popups by presenter type, each created once per scene through the current
// scene's container and bound to its view, loaded by the asset key its class names; keeps the
// stack of active presenters and the current one. Main thread only.
class IScreenManager {
 public:
  using Current = platform::ReactiveProperty<std::shared_ptr<IScreenPresenter>>;

  virtual ~IScreenManager() = default;

  // The current presenter, or none; subscribing hands the current value at once.
  virtual Current& CurrentActiveScreen() = 0;
  // The scene's first active RootUICanvas, cached until destroyed; null when there is none.
  virtual screenflow::RootUICanvas* RootUICanvas() = 0;
  virtual platform::Transform* CurrentRootScreen() = 0;
  virtual platform::Transform* CurrentHiddenRoot() = 0;
  virtual platform::Transform* CurrentOverlayRoot() = 0;

  // The cached presenter, or a new one with its view placed and bound (not opened). A creation
  // that fails reaches every caller waiting for it.
  template <ScreenPresenterClass TPresenter>
  platform::Task<std::shared_ptr<TPresenter>> GetScreen() {
    auto presenter = co_await GetScreen(PresenterClassOf<TPresenter>());
    co_return std::static_pointer_cast<TPresenter>(std::move(presenter));
  }

  // Gets the presenter and opens it; completes once it is open. None when the presenter could
  // not be created (the reason and "The <class> screen does not exist" on the console).
  template <ScreenPresenterClass TPresenter>
  platform::Task<std::shared_ptr<TPresenter>> OpenScreen() {
    auto presenter = co_await OpenScreen(PresenterClassOf<TPresenter>());
    co_return std::static_pointer_cast<TPresenter>(std::move(presenter));
  }

  // The same with a model (none keeps the presenter's previous model).
  template <ScreenPresenterClass TPresenter, class TModel>
  requires std::is_base_of_v<IModelScreenPresenter<TModel>, TPresenter>
      platform::Task<std::shared_ptr<TPresenter>> OpenScreen(std::shared_ptr<TModel> model) {
    auto found = co_await TryGetScreen(PresenterClassOf<TPresenter>());
    if (!found) co_return nullptr;
    auto presenter = std::static_pointer_cast<TPresenter>(std::move(found));
    PlaceForOpen(*presenter);
    co_await presenter->OpenView(std::move(model));
    co_return presenter;
  }

  // Closes the top presenter; the stack changes when its close signal arrives, after its outro.
  virtual platform::Task<> CloseCurrentScreen() = 0;
  // Empties the stack at once and starts closing every presenter on it, without waiting.
  virtual void CloseAllScreen() = 0;
  // The same, completing once every presenter has closed.
  virtual platform::Task<> CloseAllScreenAsync() = 0;
  // Forgets every presenter without animations (disposing the open ones).
  virtual void CleanUpAllScreen() = 0;

  // The presenter of that class this scene has already made, or none; makes nothing.
  virtual std::shared_ptr<IScreenPresenter> LoadedScreen(const PresenterClass& cls) const {
    (void)cls;
    return nullptr;
  }

  // The forms for a class known at run time (ScreenPresenterRegistry).
  virtual platform::Task<std::shared_ptr<IScreenPresenter>> GetScreen(
      const PresenterClass& cls) = 0;
  virtual platform::Task<std::shared_ptr<IScreenPresenter>> OpenScreen(
      const PresenterClass& cls) = 0;

 protected:
  // GetScreen, with a failed creation reported on the console as none.
  virtual platform::Task<std::shared_ptr<IScreenPresenter>> TryGetScreen(
      const PresenterClass& cls) = 0;
  // Before an open with a model: the view goes under its root, unless it is there already.
  virtual void PlaceForOpen(IScreenPresenter& presenter) = 0;
};

}  // namespace screenflow
