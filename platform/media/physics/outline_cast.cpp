/*
 * Finds the nearest crossing of a ray with a run of segments, after first testing whether the ray
 * starts inside a closed outline. The hit's collider is left for the caller to set.
 */
#include "platform/media/physics/outline_cast.hpp"

#include <cmath>
#include <limits>

namespace platform::media::detail {
namespace {

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

// Even-odd rule.
bool Inside(std::span<const Vector2> polygon, Vector2 p) {
  bool inside = false;
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const Vector2 a = polygon[i], b = polygon[j];
    // Counts edges crossed to the right of p. The first test also rules out horizontal edges, so
    // the division never has a zero divisor.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
      inside = !inside;
    }
  }
  return inside;
}

}  // namespace

bool CastAgainstOutline(std::span<const Vector2> points, bool closed, Vector2 origin,
                        Vector2 direction, float maxDistance, RaycastHit2D& hit) {
  if (points.size() < 2 || direction.SqrMagnitude() == 0) return false;
  if (closed && points.size() > 2 && Inside(points, origin)) {
    hit.point = origin;
    hit.normal = -direction;
    hit.distance = 0;
    return true;
  }
  float best = std::numeric_limits<float>::infinity();
  const std::size_t segments = closed ? points.size() : points.size() - 1;
  for (std::size_t s = 0; s < segments; ++s) {
    const Vector2 a = points[s];
    const Vector2 edge = points[(s + 1) % points.size()] - a;
    const float denominator = Cross(direction, edge);
    if (std::fabs(denominator) < 1e-12f) continue;  // parallel
    const Vector2 toStart = a - origin;
    // Solves origin + t * direction = a + u * edge. From (0, 0) along (1, 0), with a = (2, -1) and
    // edge = (0, 2), the denominator is 2, t is 4 / 2 = 2 and u is 1 / 2. t is a distance only
    // while direction has unit length.
    const float t = Cross(toStart, edge) / denominator;
    const float u = Cross(toStart, direction) / denominator;
    if (t < 0 || t > maxDistance || u < 0 || u > 1 || t >= best) continue;
    best = t;
    Vector2 normal = Vector2(-edge.y, edge.x).Normalized();
    if (Dot(normal, direction) > 0) normal = -normal;  // facing the ray
    hit.point = origin + direction * t;
    hit.normal = normal;
    hit.distance = t;
  }
  return best != std::numeric_limits<float>::infinity();
}

}  // namespace platform::media::detail
