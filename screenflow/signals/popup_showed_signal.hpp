#pragma once

#include <memory>

#include "screenflow/screens/i_screen_presenter.hpp"

namespace screenflow {

// Fired when a popup was shown, right after its ScreenShowSignal (for listeners).
struct PopupShowedSignal {
  std::shared_ptr<IScreenPresenter> ScreenPresenter;
};

}  // namespace screenflow
