#pragma once

#include "platform/media/render/renderer.hpp"

namespace platform::media {

// The renderer of a mesh bent by a skeleton (a character's body).
class SkinnedMeshRenderer final : public Renderer {};
REFLECT_DERIVED(SkinnedMeshRenderer, Renderer);

}  // namespace platform::media
