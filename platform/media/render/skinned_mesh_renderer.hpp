#pragma once

#include "platform/media/render/renderer.hpp"

namespace platform::media {

// Draws its object's mesh as bent by its animation (a character's body).
class SkinnedMeshRenderer final : public Renderer {};

REFLECT_DERIVED(SkinnedMeshRenderer, Renderer);

}  // namespace platform::media
