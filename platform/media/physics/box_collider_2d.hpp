#pragma once

#include <array>

#include "platform/media/physics/collider.hpp"

namespace platform::media {

// A rectangle in its object's local xy plane: an offset of its centre and a size.
class BoxCollider2D : public Collider2D {
 public:
  Vector2 Offset() const noexcept { return offset_; }
  void SetOffset(Vector2 offset) noexcept { offset_ = offset; }
  Vector2 Size() const noexcept { return size_; }
  void SetSize(Vector2 size) noexcept { size_ = size; }

  Bounds GetBounds() const override;
  bool Raycast(Vector2 origin, Vector2 direction, float maxDistance, RaycastHit2D& hit) override;

 private:
  // The world corners, counter-clockwise from the bottom left (in local terms).
  std::array<Vector2, 4> Corners() const;

  Vector2 offset_;
  Vector2 size_ = Vector2::One();
};

}  // namespace platform::media
