#pragma once

#include "game_screens/transition/i_overlay_ui_view.hpp"

namespace game_screens::transition {

class ITransitionView : public virtual IOverlayUIView {
 public:
  // The settle delay after the intro, and the delay before the outro.
  virtual platform::Task<> WaitToShowCompleted() = 0;
  virtual platform::Task<> WaitToHide() = 0;
};

}  // namespace game_screens::transition
