#pragma once

#include <array>

#include "platform/core/reflect.hpp"
#include "platform/media/physics/collider.hpp"

namespace platform::media {

// A rectangle in its object's local xy plane: an offset of its centre and a size.
class BoxCollider2D : public Collider2D {
 public:
  Vector2 Offset() const noexcept { return offset; }
  void SetOffset(Vector2 value) noexcept { offset = value; }
  Vector2 Size() const noexcept { return size; }
  void SetSize(Vector2 value) noexcept { size = value; }

  Bounds GetBounds() const override;
  bool Raycast(Vector2 origin, Vector2 direction, float maxDistance, RaycastHit2D& hit) override;

 private:
  // The world corners, counter-clockwise from the bottom left (in local terms).
  std::array<Vector2, 4> Corners() const;

  friend constexpr auto PlatformReflectFields(ReflectTag<BoxCollider2D>);

  Vector2 offset;
  Vector2 size = Vector2::One();
};

REFLECT(BoxCollider2D, offset, size);

}  // namespace platform::media
