#pragma once

#include <vector>

#include "platform/core/reflect.hpp"
#include "platform/media/physics/collider.hpp"

namespace platform::media {

// A chain of line segments through points in its object's local xy plane (plus an offset). It
// encloses nothing, even when its last point meets its first.
class EdgeCollider2D : public Collider2D {
 public:
  const std::vector<Vector2>& Points() const noexcept { return points; }
  // At least two points: fewer are refused (std::invalid_argument).
  void SetPoints(std::vector<Vector2> value);
  Vector2 Offset() const noexcept { return offset; }
  void SetOffset(Vector2 value) noexcept { offset = value; }

  Bounds GetBounds() const override;
  bool Raycast(Vector2 origin, Vector2 direction, float maxDistance, RaycastHit2D& hit) override;

 private:
  void UpdateWorldPoints() const;

  friend constexpr auto PlatformReflectFields(ReflectTag<EdgeCollider2D>);

  std::vector<Vector2> points = {{-0.5f, 0}, {0.5f, 0}};
  Vector2 offset;
  mutable std::vector<Vector2> world_;  // reused by each query
};

REFLECT(EdgeCollider2D, points, offset);

}  // namespace platform::media
