#pragma once

#include "platform/engine/component_registry.hpp"

namespace platform::ui {

// Registers every UI component class by its class name, so prefab and scene files can hold them.
void RegisterComponents(ComponentRegistry& registry);

}  // namespace platform::ui
