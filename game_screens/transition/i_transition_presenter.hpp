/*
 * Adds the two waits around a transition, one after the intro and one before the outro, with a
 * variant for kinds that take a model.
 */
#pragma once

#include "game_screens/transition/i_overlay_ui_presenter.hpp"

namespace game_screens::transition {

class ITransitionPresenter : public virtual IOverlayUIPresenter {
 public:
  virtual platform::Task<> WaitToShowCompleted() = 0;
  virtual platform::Task<> WaitToHide() = 0;
};

template <class TModel>
class ITransitionPresenterOf : public virtual ITransitionPresenter,
                               public virtual IOverlayUIPresenterOf<TModel> {};

}  // namespace game_screens::transition
