#pragma once

#include <memory>

#include "screenflow/screens/i_screen_presenter.hpp"

namespace screenflow {

// Fired when the presenter left the screen (after its outro); the screen manager drops it from the
// stack.
struct ScreenCloseSignal {
  std::shared_ptr<IScreenPresenter> ScreenPresenter;
};

}  // namespace screenflow
