#pragma once

#include <cmath>
#include <limits>

#include "platform/core/math.hpp"

namespace platform::media::detail {

struct SlabHit {
  bool hit = false;
  bool inside = false;  // the line starts inside the box
  float entry = 0;      // parameter where it enters (0 when inside)
  int axis = -1;        // 0, 1, 2: the face it enters through
  float side = 0;       // -1: the face on the min side, +1: the max side
};

// Where the line origin + s * direction (s >= 0) enters the box [min, max].
inline SlabHit IntersectSlabs(Vector3 origin, Vector3 direction, Vector3 min, Vector3 max) {
  const float o[3] = {origin.x, origin.y, origin.z};
  const float d[3] = {direction.x, direction.y, direction.z};
  const float lo[3] = {min.x, min.y, min.z};
  const float hi[3] = {max.x, max.y, max.z};
  SlabHit result;
  float near = -std::numeric_limits<float>::infinity();
  float far = std::numeric_limits<float>::infinity();
  for (int a = 0; a < 3; ++a) {
    if (std::fabs(d[a]) < 1e-12f) {
      if (o[a] < lo[a] || o[a] > hi[a]) return {};
      continue;
    }
    float t0 = (lo[a] - o[a]) / d[a];
    float t1 = (hi[a] - o[a]) / d[a];
    float side = -1;
    if (t0 > t1) {
      std::swap(t0, t1);
      side = 1;
    }
    if (t0 > near) {
      near = t0;
      result.axis = a;
      result.side = side;
    }
    far = std::min(far, t1);
    if (near > far) return {};
  }
  if (far < 0) return {};
  result.hit = true;
  result.inside = near < 0;
  result.entry = result.inside ? 0 : near;
  return result;
}

}  // namespace platform::media::detail
