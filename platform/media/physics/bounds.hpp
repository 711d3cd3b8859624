#pragma once

#include <algorithm>

#include "platform/core/math.hpp"
#include "platform/media/physics/ray.hpp"

namespace platform::media {

// An axis-aligned box: a centre and half its size on each axis.
struct Bounds {
  Vector3 center;
  Vector3 extents;

  Bounds() = default;
  Bounds(Vector3 center_, Vector3 size) : center(center_), extents(size * 0.5f) {}
  static Bounds FromMinMax(Vector3 min, Vector3 max) {
    return Bounds((min + max) * 0.5f, max - min);
  }

  Vector3 Size() const { return extents * 2; }
  Vector3 Min() const { return center - extents; }
  Vector3 Max() const { return center + extents; }

  // Faces included.
  bool Contains(Vector3 p) const {
    const Vector3 lo = Min(), hi = Max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
  }
  // Grows to hold `p`.
  void Encapsulate(Vector3 p) {
    const Vector3 lo = Min(), hi = Max();
    *this = FromMinMax({std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)},
                       {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)});
  }
  // The distance along the ray to where it enters the box (0 when it starts inside), when it
  // meets the box at all.
  bool IntersectRay(const Ray& ray, float& distance) const;
};

}  // namespace platform::media
