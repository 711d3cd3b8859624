#pragma once

#include "platform/engine/component.hpp"
#include "screenflow/views/i_ui_view.hpp"

namespace screenflow {

// The usual base of list and grid cell views.
class TViewMono : public platform::Component, public IUIView {};

}  // namespace screenflow
