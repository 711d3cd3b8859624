#pragma once

#include "platform/engine/component_registry.hpp"

namespace screenflow {

// Lets prefab and scene files name the screen flow's components: the root canvas, the view base's
// transitions, the framework's own views, buttons, layout and screen-fit components, the
// frame-time overlay and the build label.
void RegisterScreenFlowComponents(platform::ComponentRegistry& registry);

}  // namespace screenflow
