#pragma once

#include "platform/media/render/renderer.hpp"

namespace platform::media {

// Draws its object's fixed mesh.
class MeshRenderer final : public Renderer {};

REFLECT_DERIVED(MeshRenderer, Renderer);

}  // namespace platform::media
