/*
 * Answers bounds and ray queries for a box that its transform may turn, scale or mirror. Bounds
 * enclose the eight transformed corners, while rays are taken into local space, where the box is
 * axis-aligned, and the hit is expressed in world space again.
 */
#include "platform/media/physics/box_collider.hpp"

#include "platform/engine/transform.hpp"
#include "platform/media/physics/slab.hpp"

namespace platform::media {

Bounds BoxCollider::GetBounds() const {
  const Transform& t = GetTransform();
  const Vector3 half = size * 0.5f;
  // Starting from a real corner keeps the world origin out of the result.
  Bounds bounds(t.TransformPoint(center - half), Vector3::Zero());
  for (int corner = 1; corner < 8; ++corner) {
    const Vector3 sign(corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f,
                       corner & 4 ? 1.0f : -1.0f);
    bounds.Encapsulate(t.TransformPoint(center + Scale(half, sign)));
  }
  return bounds;
}

bool BoxCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) {
  // In local space the ray's parameter still measures world distance: the map is affine.
  const Transform& t = GetTransform();
  const Vector3 origin = t.InverseTransformPoint(ray.origin);
  const Vector3 direction = t.InverseTransformPoint(ray.origin + ray.direction) - origin;
  const Vector3 half = size * 0.5f;
  const detail::SlabHit slab =
      detail::IntersectSlabs(origin, direction, center - half, center + half);
  // A ray that starts inside does not count as a hit.
  if (!slab.hit || slab.inside || slab.entry > maxDistance) return false;

  const Vector3 scale = t.LossyScale();
  const float axisScale[3] = {scale.x, scale.y, scale.z};
  // A negative scale mirrors the box, so the local +x face looks along the rotated -x axis.
  const float side = axisScale[slab.axis] < 0 ? -slab.side : slab.side;
  Vector3 normal;
  (slab.axis == 0 ? normal.x : slab.axis == 1 ? normal.y : normal.z) = side;
  hit.point = ray.GetPoint(slab.entry);
  hit.normal = (t.Rotation() * normal).Normalized();
  hit.distance = slab.entry;
  hit.collider = this;
  return true;
}

}  // namespace platform::media
