#pragma once

#include "platform/core/reflect.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/ref.hpp"
#include "platform/media/animation/particle_system.hpp"
#include "platform/media/render/skinned_mesh_renderer.hpp"

namespace game_screens::flow {

// The shop part of the main scene: the shop pet, its body (which tries colour skins on) and the
// sparkle played when the colour changes.
class ObjectInShop final : public platform::Component {
 public:
  platform::Ref<platform::GameObject> BramInShop;
  platform::Ref<platform::media::SkinnedMeshRenderer> BramMain;
  platform::Ref<platform::media::ParticleSystem> VFXSwichSkin;
};
REFLECT(ObjectInShop, BramInShop, BramMain, VFXSwichSkin);

}  // namespace game_screens::flow
