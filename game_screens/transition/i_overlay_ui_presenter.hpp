/*
 * Declares the steps by which an overlay view is handed to a presenter, opened, shown and hidden,
 * with a variant opened from a model.
 */
#pragma once

#include "game_screens/transition/i_overlay_ui_view.hpp"
#include "platform/core/task.hpp"

namespace game_screens::transition {

class IOverlayUIPresenter {
 public:
  virtual ~IOverlayUIPresenter() = default;
  virtual void SetViewParent(platform::Transform* parent) = 0;
  // A view of another class than the presenter's throws std::bad_cast.
  virtual void SetView(IOverlayUIView* view) = 0;
  virtual platform::Task<> OpenView() = 0;
  virtual platform::Task<> ShowView() = 0;
  virtual platform::Task<> HideView() = 0;
  virtual void Dispose() = 0;
};

// The virtual base lets a class that also implements ITransitionPresenter hold a single
// IOverlayUIPresenter.
template <class TModel>
class IOverlayUIPresenterOf : public virtual IOverlayUIPresenter {
 public:
  virtual platform::Task<> OpenView(const TModel& model) = 0;
  using IOverlayUIPresenter::OpenView;
};

}  // namespace game_screens::transition
