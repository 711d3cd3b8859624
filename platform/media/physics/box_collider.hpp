#pragma once

#include "platform/core/reflect.hpp"
#include "platform/media/physics/collider.hpp"

namespace platform::media {

// A box in its object's local space: a centre and a size.
class BoxCollider : public Collider {
 public:
  Vector3 Center() const noexcept { return center; }
  void SetCenter(Vector3 value) noexcept { center = value; }
  Vector3 Size() const noexcept { return size; }
  void SetSize(Vector3 value) noexcept { size = value; }

  Bounds GetBounds() const override;
  bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) override;

 private:
  friend constexpr auto PlatformReflectFields(ReflectTag<BoxCollider>);

  Vector3 center;
  Vector3 size = Vector3::One();
};

REFLECT(BoxCollider, center, size);

}  // namespace platform::media
