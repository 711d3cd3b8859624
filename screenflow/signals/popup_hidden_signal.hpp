#pragma once

#include <memory>

#include "screenflow/screens/i_screen_presenter.hpp"

namespace screenflow {

// Fired when a popup left the screen: it closed or was hidden (for listeners).
struct PopupHiddenSignal {
  std::shared_ptr<IScreenPresenter> ScreenPresenter;
};

}  // namespace screenflow
