/*
 * Places the box's four corners in the world and uses them for both the bounds and ray casts, so
 * the two agree under rotation and scale.
 */
#include "platform/media/physics/box_collider_2d.hpp"

#include "platform/engine/transform.hpp"
#include "platform/media/physics/outline_cast.hpp"

namespace platform::media {

std::array<Vector2, 4> BoxCollider2D::Corners() const {
  const Transform& t = GetTransform();
  const Vector2 half = size * 0.5f;
  // The order runs around the box, so neighbours in the array share an edge; another order would
  // produce diagonals.
  const Vector2 local[4] = {
      {-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
  std::array<Vector2, 4> corners;
  for (int i = 0; i < 4; ++i) corners[i] = Vector2(t.TransformPoint(offset + local[i]));
  return corners;
}

Bounds BoxCollider2D::GetBounds() const {
  const float z = GetTransform().Position().z;
  const auto corners = Corners();
  // The bounds are flat, with no depth, at the object's own z.
  Bounds bounds(Vector3(corners[0].x, corners[0].y, z), Vector3::Zero());
  for (const Vector2 c : corners) bounds.Encapsulate(Vector3(c.x, c.y, z));
  return bounds;
}

bool BoxCollider2D::Raycast(Vector2 origin, Vector2 direction, float maxDistance,
                            RaycastHit2D& hit) {
  const auto corners = Corners();
  if (!detail::CastAgainstOutline(corners, true, origin, direction, maxDistance, hit)) {
    return false;
  }
  hit.collider = this;
  return true;
}

}  // namespace platform::media
