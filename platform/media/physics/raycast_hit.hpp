#pragma once

#include "platform/core/math.hpp"

namespace platform::media {

class Collider;
class Collider2D;

struct RaycastHit {
  Vector3 point;
  Vector3 normal;
  float distance = 0;
  Collider* collider = nullptr;
};

// A 2D ray cast's result; false when nothing was hit.
struct RaycastHit2D {
  Vector2 point;
  Vector2 normal;
  float distance = 0;
  float fraction = 0;  // of the cast distance (0 for an unlimited cast)
  Collider2D* collider = nullptr;

  explicit operator bool() const noexcept { return collider != nullptr; }
};

}  // namespace platform::media
