#pragma once

#include <span>
#include <vector>

#include "platform/engine/component.hpp"
#include "platform/media/physics/bounds.hpp"
#include "platform/media/physics/raycast_hit.hpp"

namespace platform::media {

// A 3D shape that ray casts hit while it is enabled on an active object. Shapes follow their
// object's transform (position, rotation and scale) at the moment of each query.
class Collider : public Component {
 public:
  // The world-space box around the shape.
  virtual Bounds GetBounds() const = 0;
  // Where `ray` enters the shape within `maxDistance`; a ray starting inside does not hit it.
  virtual bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) = 0;

  // The colliders of Runtime::Current() that ray casts consider now, in the order they were
  // enabled.
  static std::span<Collider* const> Enabled() noexcept;

  void OnEnable() final;
  void OnDisable() final;
};

// A 2D shape in the plane of its object (x and y of its transform), hit by 2D ray casts while
// it is enabled on an active object.
class Collider2D : public Component {
 public:
  // The world-space box around the shape (no depth; at the object's z).
  virtual Bounds GetBounds() const = 0;
  // Where the ray from `origin` along the unit `direction` first meets the shape within
  // `maxDistance`; a ray starting inside a closed shape hits it at once.
  virtual bool Raycast(Vector2 origin, Vector2 direction, float maxDistance, RaycastHit2D& hit) = 0;

  static std::span<Collider2D* const> Enabled() noexcept;

  void OnEnable() final;
  void OnDisable() final;
};

}  // namespace platform::media
