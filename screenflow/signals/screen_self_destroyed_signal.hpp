#pragma once

#include <memory>

#include "screenflow/screens/i_screen_presenter.hpp"

namespace screenflow {

// Fired when the presenter's view object was destroyed; the screen manager forgets the presenter.
struct ScreenSelfDestroyedSignal {
  std::shared_ptr<IScreenPresenter> ScreenPresenter;
};

}  // namespace screenflow
