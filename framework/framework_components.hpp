#pragma once

#include "platform/engine/component_registry.hpp"
#include "platform/media/sequencer/sequence_types.hpp"

namespace framework {

// Lets prefab, scene and sequence files name the framework's component classes that content
// places (the director speed helper, the start-up pools) and its track kinds.
void RegisterFrameworkComponents(platform::ComponentRegistry& registry,
                                 platform::media::SequenceTypes& sequences);

}  // namespace framework
