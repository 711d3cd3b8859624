#pragma once

#include "screenflow/views/i_ui_view.hpp"

namespace screenflow {

// Every presenter receives its view this way; a view never knows its presenter.
class IUIPresenter {
 public:
  virtual ~IUIPresenter() = default;
  virtual void SetView(IUIView* view) = 0;
};

}  // namespace screenflow
