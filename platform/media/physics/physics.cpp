/*
 * Both queries ask each enabled collider in turn and keep the smallest distance; on a tie the
 * collider enabled first stays.
 */
#include "platform/media/physics/physics.hpp"

#include <cmath>

namespace platform::media {

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) {
  bool found = false;
  RaycastHit candidate;
  for (Collider* collider : Collider::Enabled()) {
    // Colliders write to candidate, so a farther hit cannot overwrite the best one, and hit keeps
    // its old contents when nothing is found.
    if (collider->Raycast(ray, maxDistance, candidate) &&
        (!found || candidate.distance < hit.distance)) {
      hit = candidate;
      found = true;
    }
  }
  return found;
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance) {
  const Vector2 unit = direction.Normalized();
  RaycastHit2D best;
  RaycastHit2D candidate;
  for (Collider2D* collider : Collider2D::Enabled()) {
    if (collider->Raycast(origin, unit, distance, candidate) &&
        (!best || candidate.distance < best.distance)) {
      best = candidate;
    }
  }
  // An unlimited or zero distance leaves the fraction at 0, avoiding a meaningless division.
  if (best && std::isfinite(distance) && distance > 0) best.fraction = best.distance / distance;
  return best;
}

}  // namespace platform::media
