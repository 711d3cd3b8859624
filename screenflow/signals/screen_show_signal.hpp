#pragma once

#include <memory>

#include "screenflow/screens/i_screen_presenter.hpp"

namespace screenflow {

// Fired when the presenter is now shown; the screen manager makes it current.
struct ScreenShowSignal {
  std::shared_ptr<IScreenPresenter> ScreenPresenter;
};

}  // namespace screenflow
