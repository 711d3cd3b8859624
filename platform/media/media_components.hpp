#pragma once

#include "platform/engine/component_registry.hpp"

namespace platform::media {

// Lets prefab and scene files name the media library's components: directors, animations,
// animators, particle systems, skeletal animations, audio sources, colliders, cameras and paths.
void RegisterMediaComponents(ComponentRegistry& registry);

}  // namespace platform::media
