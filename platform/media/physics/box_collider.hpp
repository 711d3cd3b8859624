#pragma once

#include "platform/media/physics/collider.hpp"

namespace platform::media {

// A box in its object's local space: a centre and a size.
class BoxCollider : public Collider {
 public:
  Vector3 Center() const noexcept { return center_; }
  void SetCenter(Vector3 center) noexcept { center_ = center; }
  Vector3 Size() const noexcept { return size_; }
  void SetSize(Vector3 size) noexcept { size_ = size; }

  Bounds GetBounds() const override;
  bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) override;

 private:
  Vector3 center_;
  Vector3 size_ = Vector3::One();
};

}  // namespace platform::media
