#pragma once

#include "platform/engine/component_registry.hpp"

namespace metagame {

// The meta-game's UI component classes, so prefabs and scenes can name them: the currency
// counter, the two toggles, the toast, the responsive camera, the break-ads view and the country
// flags.
void RegisterTavexUIComponents(platform::ComponentRegistry& registry);

}  // namespace metagame
