/*
 * Runs the slab test between the box's two corners; on a miss `distance` keeps its old value.
 */
#include "platform/media/physics/bounds.hpp"

#include "platform/media/physics/slab.hpp"

namespace platform::media {

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
  const detail::SlabHit hit = detail::IntersectSlabs(ray.origin, ray.direction, Min(), Max());
  if (!hit.hit) return false;
  distance = hit.entry;
  return true;
}

}  // namespace platform::media
