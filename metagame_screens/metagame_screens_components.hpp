#pragma once

#include "platform/engine/component_registry.hpp"

namespace metagame_screens {

// Every component class of the meta-game screens, so prefabs and scenes can name them.
void RegisterMetagameScreensComponents(platform::ComponentRegistry& registry);

}  // namespace metagame_screens
