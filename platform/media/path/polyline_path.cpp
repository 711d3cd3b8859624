/*
 * Turns a distance along a list of points into a position, direction or rotation, and a position
 * back into a distance. The constructor stores running lengths once, and the distance queries
 * share them: Wrap brings the distance into the path's range, PlaceAt finds the segment and the
 * fraction within it, and the query interpolates or takes the segment's direction. An empty path
 * has a segment count of -1 and a single point 0, so both are answered before any segment is
 * indexed.
 */
#include "platform/media/path/polyline_path.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform::media {
namespace {

// The rotation whose forward (z) axis is `forward` and whose up (y) axis is as near `up` as
// that allows (left-handed, as the engine's space).
Quaternion LookRotation(Vector3 forward, Vector3 up) {
  const Vector3 f = forward.Normalized();
  if (f == Vector3::Zero()) return Quaternion::Identity();
  Vector3 r = Cross(up, f).Normalized();
  // The cross product vanishes when `up` is zero or parallel to the direction, so another axis is
  // used, one that cannot itself be parallel to it.
  if (r == Vector3::Zero())
    r = Cross(std::fabs(f.y) < 0.9f ? Vector3::Up() : Vector3::Forward(), f).Normalized();
  const Vector3 u = Cross(f, r);
  // From the rotation matrix with columns r, u, f.
  const float trace = r.x + u.y + f.z;
  Quaternion q;
  // Each branch divides by four times a quaternion component chosen to be large. A half turn has
  // trace -1, where this first form would divide by zero.
  if (trace > 0) {
    const float s = std::sqrt(trace + 1) * 2;
    q = {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, s / 4};
  } else if (r.x > u.y && r.x > f.z) {
    const float s = std::sqrt(1 + r.x - u.y - f.z) * 2;
    q = {s / 4, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
  } else if (u.y > f.z) {
    const float s = std::sqrt(1 + u.y - r.x - f.z) * 2;
    q = {(u.x + r.y) / s, s / 4, (f.y + u.z) / s, (f.x - r.z) / s};
  } else {
    const float s = std::sqrt(1 + f.z - r.x - u.y) * 2;
    q = {(f.x + r.z) / s, (f.y + u.z) / s, s / 4, (r.y - u.x) / s};
  }
  return q.Normalized();
}

}  // namespace

// points_ is declared before closed_, so the size read here is that of the vector already moved
// in.
PolylinePath::PolylinePath(std::vector<Vector3> points, bool closed, Vector3 up)
    : points_(std::move(points)), closed_(closed && points_.size() > 1), up_(up) {
  if (points_.empty()) return;
  lengths_.push_back(0);
  const std::size_t segments = closed_ ? points_.size() : points_.size() - 1;
  for (std::size_t i = 0; i < segments; ++i) {
    const Vector3 next = points_[(i + 1) % points_.size()];
    lengths_.push_back(lengths_.back() + Distance(points_[i], next));
  }
}

float PolylinePath::Wrap(float distance, EndOfPathInstruction end) const noexcept {
  const float length = Length();
  // Without this, fmod by a zero length would give NaN.
  if (length <= 0) return 0;
  switch (end) {
    case EndOfPathInstruction::Loop: {
      // fmod keeps the sign: on length 7, a distance of -1 stays -1 and becomes 6.
      const float d = std::fmod(distance, length);
      return d < 0 ? d + length : d;
    }
    case EndOfPathInstruction::Reverse: {
      // One round trip is twice the length: on length 7, a distance of 9 becomes 14 - 9 = 5.
      float d = std::fmod(std::fabs(distance), 2 * length);
      return d > length ? 2 * length - d : d;
    }
    case EndOfPathInstruction::Stop:
      break;
  }
  return std::clamp(distance, 0.0f, length);
}

PolylinePath::Place PolylinePath::PlaceAt(float distance, EndOfPathInstruction end) const noexcept {
  if (SegmentCount() <= 0) return {0, 0};
  const float d = Wrap(distance, end);
  // The last segment whose start is at or before d.
  const auto it = std::upper_bound(lengths_.begin(), lengths_.end() - 1, d);
  // The search leaves out the final total, so a distance equal to the length falls in the last
  // segment. With lengths 0, 4, 7, a distance of 5.5 gives segment 1, half way along.
  const int segment = std::max(0, static_cast<int>(it - lengths_.begin()) - 1);
  const float span = lengths_[segment + 1] - lengths_[segment];
  return {segment, span > 0 ? std::clamp((d - lengths_[segment]) / span, 0.0f, 1.0f) : 0.0f};
}

Vector3 PolylinePath::SegmentEnd(int segment) const noexcept {
  return points_[(segment + 1) % points_.size()];
}

Vector3 PolylinePath::GetPointAtDistance(float distance, EndOfPathInstruction end) const {
  if (points_.empty()) return {};
  if (SegmentCount() <= 0) return points_.front();
  const Place place = PlaceAt(distance, end);
  return LerpUnclamped(points_[place.segment], SegmentEnd(place.segment), place.along);
}

Vector3 PolylinePath::GetDirectionAtDistance(float distance, EndOfPathInstruction end) const {
  if (SegmentCount() <= 0) return Vector3::Forward();
  const Place place = PlaceAt(distance, end);
  return (SegmentEnd(place.segment) - points_[place.segment]).Normalized();
}

Quaternion PolylinePath::GetRotationAtDistance(float distance, EndOfPathInstruction end) const {
  return LookRotation(GetDirectionAtDistance(distance, end), up_);
}

float PolylinePath::GetClosestDistanceAlongPath(Vector3 point) const {
  float best = 0;
  float bestSquared = std::numeric_limits<float>::infinity();
  for (int s = 0; s < SegmentCount(); ++s) {
    const Vector3 a = points_[s];
    const Vector3 ab = SegmentEnd(s) - a;
    const float span = ab.SqrMagnitude();
    const float t = span > 0 ? std::clamp(Dot(point - a, ab) / span, 0.0f, 1.0f) : 0.0f;
    const float squared = (a + ab * t - point).SqrMagnitude();
    // The strict comparison keeps the earliest place when several are equally near.
    if (squared < bestSquared) {
      bestSquared = squared;
      best = lengths_[s] + (lengths_[s + 1] - lengths_[s]) * t;
    }
  }
  return best;
}

}  // namespace platform::media
