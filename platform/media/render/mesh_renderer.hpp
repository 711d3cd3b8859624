#pragma once

#include "platform/media/render/renderer.hpp"

namespace platform::media {

// The renderer of a rigid mesh.
class MeshRenderer final : public Renderer {};
REFLECT_DERIVED(MeshRenderer, Renderer);

}  // namespace platform::media
