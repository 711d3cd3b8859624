#pragma once

#include "platform/core/task.hpp"
#include "platform/engine/rect_transform.hpp"
#include "platform/ui/events/ui_event.hpp"
#include "screenflow/views/i_ui_view.hpp"

namespace screenflow {

// What a screen presenter needs of its view.
class IScreenView : public IUIView {
 public:
  // The view root's rectangle.
  virtual platform::RectTransform* RectTransform() const = 0;
  // True once the view has finished its creation step.
  virtual bool IsReadyToUse() const = 0;
  // Shows the view and plays its intro.
  virtual platform::Task<> Open() = 0;
  // Plays the outro and hides the view.
  virtual platform::Task<> Close() = 0;
  // Hides at once, without animation.
  virtual void Hide() = 0;
  // Raised when the view's object is destroyed; add and remove listeners on it.
  virtual platform::ui::UIEvent<>& ViewDidDestroy() = 0;
};

}  // namespace screenflow
