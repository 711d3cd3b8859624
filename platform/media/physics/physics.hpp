#pragma once

#include <limits>

#include "platform/media/physics/collider.hpp"

namespace platform::media {

// Queries against the 3D colliders enabled on active objects.
class Physics {
 public:
  // The nearest collider the ray enters within `maxDistance`.
  static bool Raycast(const Ray& ray, RaycastHit& hit,
                      float maxDistance = std::numeric_limits<float>::infinity());
};

// Queries against the 2D colliders enabled on active objects.
class Physics2D {
 public:
  // The nearest collider the ray from `origin` along `direction` meets within `distance`; an
  // empty hit when none does.
  static RaycastHit2D Raycast(Vector2 origin, Vector2 direction,
                              float distance = std::numeric_limits<float>::infinity());
};

}  // namespace platform::media
