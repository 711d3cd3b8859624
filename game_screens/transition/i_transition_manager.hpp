#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "game_screens/transition/i_transition_presenter.hpp"
#include "game_screens/transition/transition_presenter_class.hpp"
#include "platform/core/task.hpp"

namespace game_screens::transition {

// Shows at most one full-screen transition at a time, above every screen. A show's task
// completes once the transition covers the screen (intro played, settle delay passed), so work
// done after it is hidden; a hide's task completes once the outro has played. Main thread only.
class ITransitionManager {
 public:
  virtual ~ITransitionManager() = default;

  template <TransitionPresenterType TPresenter>
  platform::Task<> ShowTransition() {
    return ShowTransition(TransitionPresenterClassOf<TPresenter>(), nullptr);
  }

  // The kind shown with a model, which its presenter binds before the intro.
  template <TransitionPresenterType TPresenter, class TModel>
  requires std::is_base_of_v<ITransitionPresenterOf<TModel>, TPresenter> platform::Task<>
  ShowTransition(TModel model) {
    return ShowTransition(
        TransitionPresenterClassOf<TPresenter>(),
        [model = std::move(model)](ITransitionPresenter& presenter) {
          return dynamic_cast<ITransitionPresenterOf<TModel>&>(presenter).OpenView(model);
        });
  }

  // Hides the current transition; completes at once when there is none.
  virtual platform::Task<> HideTransition() = 0;

 protected:
  using OpenWithModel = std::function<platform::Task<>(ITransitionPresenter&)>;
  virtual platform::Task<> ShowTransition(const TransitionPresenterClass& kind,
                                          OpenWithModel openWithModel) = 0;
};

}  // namespace game_screens::transition
