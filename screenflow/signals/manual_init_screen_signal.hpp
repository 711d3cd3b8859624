#pragma once

#include <memory>

#include "screenflow/screens/i_screen_presenter.hpp"

namespace screenflow {

// Binds this presenter to the view already placed in the scene under the show root; with
// IncludingBindData its data is bound too.
struct ManualInitScreenSignal {
  std::shared_ptr<IScreenPresenter> ScreenPresenter;
  bool IncludingBindData = false;
};

}  // namespace screenflow
