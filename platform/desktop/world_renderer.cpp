/*
 * Paints renderers as flat ellipses, with draw order standing in for a depth test. A first pass
 * projects each active renderer's position and keeps those in front of the main camera, paired
 * with their depth. After sorting, a second pass measures each one's radii on screen and fills it.
 * The list is a member, so its storage is reused from frame to frame.
 */
#include "platform/desktop/world_renderer.hpp"

#include <algorithm>
#include <cmath>

#include "platform/desktop/painter.hpp"
#include "platform/engine/engine.hpp"
#include "platform/media/camera/camera.hpp"
#include "platform/media/render/renderer.hpp"

namespace platform::desktop {
namespace {

// Drawn for a renderer that has no material yet.
constexpr Color kNoMaterial{0.8f, 0.8f, 0.8f, 1};

}  // namespace

void WorldRenderer::Draw() {
  const media::Camera* camera = media::Camera::Main();
  if (!camera) return;
  drawn_.clear();
  for (media::Renderer* renderer : engine_.FindObjectsOfType<media::Renderer>()) {
    if (!renderer->IsActiveAndEnabled()) continue;
    const Vector3 screen = camera->WorldToScreenPoint(renderer->GetTransform().Position());
    if (screen.z <= 0) continue;  // behind the camera
    drawn_.emplace_back(screen.z, renderer);
  }
  // Depth is taken at the object's centre, and the sort isn't stable, so objects at equal depth
  // may cover each other in either order.
  std::sort(drawn_.begin(), drawn_.end(),
            [](const auto& a, const auto& b) { return a.first > b.first; });
  // The camera's own right and up axes: offsets along them make each ellipse face the viewer,
  // whatever the object's rotation.
  const Quaternion view = camera->GetTransform().Rotation();
  const Vector3 right = view * Vector3(1, 0, 0), up = view * Vector3(0, 1, 0);
  for (const auto& [depth, renderer] : drawn_) {
    const Transform& t = renderer->GetTransform();
    const Vector3 position = t.Position();
    const Vector3 scale = t.LossyScale();
    const Vector2 centre(camera->WorldToScreenPoint(position));
    // Projects a point half a width to the side and measures its distance from the centre, so
    // perspective is included. With scale.x = 2 the point lies 1 unit away; if that lands 40
    // pixels off, w is 40 and the box is 80 wide.
    const float w =
        (Vector2(camera->WorldToScreenPoint(position + right * (std::fabs(scale.x) / 2))) - centre)
            .Magnitude();
    const float h =
        (Vector2(camera->WorldToScreenPoint(position + up * (std::fabs(scale.y) / 2))) - centre)
            .Magnitude();
    const auto& material = renderer->SharedMaterial();
    painter_.FillEllipse({centre.x - w, centre.y - h, 2 * w, 2 * h},
                         material ? material->MainColor : kNoMaterial);
  }
}

}  // namespace platform::desktop
