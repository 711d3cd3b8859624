#pragma once

#include "platform/core/math.hpp"

namespace platform::media {

// A half-line from `origin` along a unit `direction`.
struct Ray {
  Vector3 origin;
  Vector3 direction = Vector3::Forward();

  Ray() = default;
  // `direction` is normalised (a zero vector stays zero and meets nothing).
  Ray(Vector3 origin_, Vector3 direction_) : origin(origin_), direction(direction_.Normalized()) {}

  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace platform::media
