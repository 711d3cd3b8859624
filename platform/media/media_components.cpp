/*
 * Hands one registry the media library's component types, so that files read through it afterwards
 * can name them. It has to run on an engine's registry before a prefab using these types is
 * parsed. The list is explicit, so a new component type needs both its header above and its own
 * entry here.
 */
#include "platform/media/media_components.hpp"

#include "platform/engine/component_fields_json.hpp"
#include "platform/media/animation/animation.hpp"
#include "platform/media/animation/animator.hpp"
#include "platform/media/animation/particle_system.hpp"
#include "platform/media/animation/skeletal_animation.hpp"
#include "platform/media/audio/audio_source.hpp"
#include "platform/media/camera/camera.hpp"
#include "platform/media/camera/orbit_camera_rig.hpp"
#include "platform/media/path/scene_path.hpp"
#include "platform/media/physics/box_collider.hpp"
#include "platform/media/physics/box_collider_2d.hpp"
#include "platform/media/physics/edge_collider_2d.hpp"
#include "platform/media/render/mesh_renderer.hpp"
#include "platform/media/render/skinned_mesh_renderer.hpp"
#include "platform/media/sequencer/director.hpp"

namespace platform::media {

void RegisterMediaComponents(ComponentRegistry& registry) {
  registry.Register<Director>();
  registry.Register<OrbitCameraRig>();
  registry.Register<Animation>();
  registry.Register<Animator>();
  registry.Register<ParticleSystem>();
  registry.Register<SkeletalAnimation>();
  registry.Register<AudioSource>();
  // Each concrete collider has its own entry; the base class Collider has none, so a file names
  // the exact shape.
  registry.Register<BoxCollider>();
  registry.Register<BoxCollider2D>();
  registry.Register<EdgeCollider2D>();
  registry.Register<Camera>();
  registry.Register<ScenePath>();
  registry.Register<MeshRenderer>();
  registry.Register<SkinnedMeshRenderer>();
}

}  // namespace platform::media
