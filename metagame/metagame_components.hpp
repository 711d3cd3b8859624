#pragma once

#include "platform/engine/component_registry.hpp"

namespace metagame {

// Every component class of the meta-game library, so prefabs and scenes can name them.
void RegisterMetagameComponents(platform::ComponentRegistry& registry);

}  // namespace metagame
