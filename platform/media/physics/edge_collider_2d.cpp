/*
 * Recomputes the chain's world points at the start of each bounds or ray query, in one buffer both
 * share, so a moved transform or changed offset shows in the next query.
 */
#include "platform/media/physics/edge_collider_2d.hpp"

#include <stdexcept>

#include "platform/engine/transform.hpp"
#include "platform/media/physics/outline_cast.hpp"

namespace platform::media {

void EdgeCollider2D::SetPoints(std::vector<Vector2> value) {
  if (value.size() < 2) throw std::invalid_argument("EdgeCollider2D: at least two points");
  points = std::move(value);
}

void EdgeCollider2D::UpdateWorldPoints() const {
  const Transform& t = GetTransform();
  world_.resize(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    world_[i] = Vector2(t.TransformPoint(points[i] + offset));
  }
}

Bounds EdgeCollider2D::GetBounds() const {
  UpdateWorldPoints();
  const float z = GetTransform().Position().z;
  // Starts with no size at the first point, so the box grows around the chain alone and takes in
  // no unrelated place.
  Bounds bounds(Vector3(world_[0].x, world_[0].y, z), Vector3::Zero());
  for (const Vector2 p : world_) bounds.Encapsulate(Vector3(p.x, p.y, z));
  return bounds;
}

bool EdgeCollider2D::Raycast(Vector2 origin, Vector2 direction, float maxDistance,
                             RaycastHit2D& hit) {
  UpdateWorldPoints();
  // Passing false leaves the chain open: no segment joins the last point to the first, and no
  // inside test is made.
  if (!detail::CastAgainstOutline(world_, false, origin, direction, maxDistance, hit)) {
    return false;
  }
  hit.collider = this;
  return true;
}

}  // namespace platform::media
